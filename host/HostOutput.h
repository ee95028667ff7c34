#pragma once
// Where a host run writes: the engine's log as it grows, the host's own lines, what a script
// asks to print, and errors. The console gets everything but, in quiet mode, the engine's log and
// the closing tree; the log file, when there is one, gets everything.
//
// A line longer than MAX_LINE_BYTES (an error that echoes a huge script line, the log lines the
// driver wrote about it) is cut there, with a mark that says how much was left out.
//
// A host call that finds no Java VM is logged at every try (the reward poll tries every half
// second): each such line is printed the first time only, and the end of the run gives one line
// with its count.

#include <cstddef>
#include <fstream>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace host {

class HostOutput {
public:
    static constexpr const char* NO_VM = "JniBridge: no Java VM for ";
    static constexpr size_t MAX_LINE_BYTES = 1000;

    // The line, or its first MAX_LINE_BYTES (no character split) and " [... N more bytes cut]".
    static std::string cut(const std::string& line);

    HostOutput(std::ostream& out, std::ostream& err, bool quiet);
    // False with `error` set when the file cannot be written.
    bool openLogFile(const std::string& path, std::string& error);

    // The engine's log lines added since the last call.
    void flushLog();
    // A line of the host's own ("tarnwick: " is put before it).
    void note(const std::string& line);
    // Text a script or the run's end asks for (a dump, the state); printed even when quiet.
    void text(const std::string& text);
    // The tree of the running scene at the end; left out when quiet.
    void tree(const std::string& text);
    // To the error stream ("tarnwick: " is put before it).
    void error(const std::string& line);
    // The counts of the repeated host-call lines; call once, at the end.
    void finish();

private:
    void logLine(const std::string& line);
    void toFile(const std::string& text);

    std::ostream& _out;
    std::ostream& _err;
    bool _quiet;
    std::ofstream _file;
    size_t _mark = 0;
    std::map<std::string, int> _repeats;
    std::vector<std::string> _repeatOrder;
};

}  // namespace host
