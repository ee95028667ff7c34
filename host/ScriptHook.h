#pragma once
// A watcher of a play script run through HostRun::run, for tests that look at the game between
// commands: it is told before and after each command and after each frame of a wait (`wait`,
// `frames`), and may leave a command out or end the run before it, as if the script ended there.

#include <cstddef>

namespace host {

struct ScriptCommand;

class ScriptHook {
public:
    enum class Next { RUN, SKIP, END };

    virtual ~ScriptHook() = default;
    // Before command `index` (from 0) of the script: run it, leave it out, or end the run there (the
    // run then counts as played).
    virtual Next before(const ScriptCommand& command, size_t index) = 0;
    // After frame `frame` (from 1) of a wait.
    virtual void waitFrame(const ScriptCommand& command, size_t index, unsigned frame) = 0;
    // After the command; `ran` is false when it failed and the run stops.
    virtual void after(const ScriptCommand& command, size_t index, bool ran) = 0;
};

}  // namespace host
