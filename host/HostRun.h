#pragma once
// One run of the headless host: the writable folder, the device, the resource root, the
// application delegate's launch, then a play script or the default run; the log is printed as it
// grows (HostOutput), and at the end the running scene's tree and the state (HostState).
//
// The default run: the splash, the title, the tap into the play scene (through the title movie
// when the writable folder holds it), and the tutorial offer, answered No so that the play scene
// starts again on its room and that room's opening.

#include <functional>
#include <ostream>
#include <string>

#include "HostOptions.h"
#include "ScriptHook.h"

namespace engine {
class Driver;
}

namespace host {

class HostOutput;
struct ScriptCommand;

class HostRun {
public:
    static constexpr int OK = 0;
    // A script that cannot be read or stops at a line; the default run not reaching its end.
    static constexpr int SCRIPT_ERROR = 1;
    // A bad command line, no res/, a data folder or log file that cannot be used, no Java VM.
    static constexpr int USAGE_ERROR = 2;

    static int main(int argc, char** argv, std::ostream& out, std::ostream& err);
    // `executableFolder` finds the resource root and the stand-in jar when options leave them.
    // `hook`, when given, watches the script's commands (a test's look between them).
    static int run(const HostOptions& options, const std::string& executableFolder, std::ostream& out,
                   std::ostream& err, ScriptHook* hook = nullptr);

    // One command of a script on the running game (a test replays a player's action with it);
    // false with `error` when it did not land or a check failed.
    static bool runCommand(engine::Driver& driver, const ScriptCommand& command, HostOutput& out, std::string& error);

    // The default run; false with `error` when a step did not come. `note` prints one line of the
    // host's own after the log so far, so that the output keeps the order of events.
    static bool defaultRun(const std::function<void(const std::string&)>& note, std::string& error);

    // The given writable folder (or the default), made absolute, created when missing and tried
    // with a file: false with `error` for a file in its place or a folder that cannot be written.
    static bool prepareDataFolder(const std::string& given, std::string& folder, std::string& error);
    // --resources, else the first folder from the executable's upwards that holds res/, else the
    // source tree the host was built from; "" when none.
    static std::string resourceRootFor(const HostOptions& options, const std::string& executableFolder);
    // The first folder from `start` upwards that holds res/Settings.json; "" when none does.
    static std::string findResourceRoot(const std::string& start);
    static std::string defaultDataFolder();
};

}  // namespace host
