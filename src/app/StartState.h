#pragma once
// What a start of the app puts back: every state of the game that lives as long as the process
// (a class's static member, a file's own variable, a static local), each at the value a new
// process gives it. The lock entries, the waiters' places, the counters and flags are kept across
// a new game within a run (ProgressManager's new game resets only its own few) and never saved, so
// a start is where they come back. The app's launch runs the list; in a new process that does
// nothing, and a test that starts the app again inside one process runs the same list.
//
// A new mutable static in src/ joins the list (tests/app/start finds every one in the sources and
// fails on one the list misses).

#include <functional>
#include <vector>

class StartState {
public:
    struct Entry {
        // "Class::member", or "path: name" for a file's own state (the path from src/).
        const char* name;
        // Puts the state at its start value.
        std::function<void()> reset;
        // Whether the state holds its start value; empty for a singleton's instance, which only
        // its file reaches (its destroyInstance is the reset).
        std::function<bool()> atStart;
    };

    // The singletons first, the scene manager ahead of the managers its layers reach on the way
    // out; then the values, which nothing dropped after them could change again.
    static const std::vector<Entry>& entries();
    // Every entry's reset, in that order.
    static void reset();
};
