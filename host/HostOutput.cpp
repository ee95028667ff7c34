/*
 * Passes a run's output to the console or error stream and, once openLogFile has succeeded, to the
 * log file as well. flushLog pulls new engine lines from a saved mark through logLine, which holds
 * back repeated no-VM lines; finish sums those up, so it must follow the last flushLog.
 */
#include "HostOutput.h"

#include <cerrno>
#include <cstring>

#include "engine/base/Log.h"

namespace host {

// The mark starts at the log's present size, so lines logged before this object was made are not
// printed.
HostOutput::HostOutput(std::ostream& out, std::ostream& err, bool quiet)
    : _out(out), _err(err), _quiet(quiet), _mark(engine::Log::size()) {}

bool HostOutput::openLogFile(const std::string& path, std::string& error) {
    _file.open(path, std::ios::out | std::ios::trunc);
    if (!_file) {
        error = "cannot write the log file " + path + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

void HostOutput::toFile(const std::string& text) {
    if (!_file.is_open()) return;
    _file << text;
    // Flushed at each write, so the file is up to date even if the process dies.
    _file.flush();
}

std::string HostOutput::cut(const std::string& line) {
    if (line.size() <= MAX_LINE_BYTES) return line;
    // With a three-byte character at bytes 999 to 1001 of a 1200-byte line, keep steps back from
    // 1000 to 999 and 201 bytes are reported cut.
    size_t keep = MAX_LINE_BYTES;
    // Back to the start of a UTF-8 character.
    while (keep > 0 && (static_cast<unsigned char>(line[keep]) & 0xC0) == 0x80) --keep;
    return line.substr(0, keep) + " [... " + std::to_string(line.size() - keep) + " more bytes cut]";
}

void HostOutput::logLine(const std::string& whole) {
    const std::string line = cut(whole);
    if (line.rfind(NO_VM, 0) == 0) {
        // emplace leaves an existing count alone.
        auto [it, first] = _repeats.emplace(line, 0);
        if (first) _repeatOrder.push_back(line);
        if (++it->second > 1) return;
    }
    if (!_quiet) _out << line << "\n";
    toFile(line + "\n");
}

void HostOutput::flushLog() {
    // Only the lines since the last flush are copied; a cleared log starts again from its first line.
    if (_mark > engine::Log::size()) _mark = 0;
    size_t end = _mark;
    for (const std::string& line : engine::Log::linesFrom(_mark, &end)) logLine(line);
    _mark = end;
}

void HostOutput::note(const std::string& whole) {
    const std::string line = cut(whole);
    _out << "tarnwick: " << line << "\n";
    toFile("tarnwick: " + line + "\n");
}

void HostOutput::text(const std::string& text) {
    _out << text;
    toFile(text);
}

void HostOutput::tree(const std::string& text) {
    if (!_quiet) _out << text;
    toFile(text);
}

void HostOutput::error(const std::string& whole) {
    const std::string line = cut(whole);
    _err << "tarnwick: " << line << "\n";
    toFile("tarnwick: " + line + "\n");
}

void HostOutput::finish() {
    for (const std::string& line : _repeatOrder) {
        const int count = _repeats[line];
        // A line seen once was already printed in full.
        if (count < 2) continue;
        const std::string summary = line + " (" + std::to_string(count) + " times in all)\n";
        if (!_quiet) _out << summary;
        toFile(summary);
    }
    _repeats.clear();
    _repeatOrder.clear();
}

}  // namespace host
