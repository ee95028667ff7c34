/*
 * Formats lines and stores them in one mutex-guarded state shared by the whole process. log()
 * passes through vwrite to write, which stores, trims, echoes and then forwards each line to the
 * sink. Readers get copies made under the lock. A running total of written lines keeps line
 * numbers stable while old lines are dropped.
 */
#include "engine/base/Log.h"

#include <cstdio>
#include <deque>
#include <mutex>

namespace engine {

namespace {
struct LogState {
    std::mutex mutex;
    std::deque<std::string> lines;
    // Lines logged since the last clear, those dropped for the capacity included.
    size_t written = 0;
    bool echo = false;
    size_t capacity = 100000;
    std::function<void(const std::string&)> sink;
};

// Built on first use, so logging works even during static initialisation.
LogState& state() {
    static LogState s;
    return s;
}
}  // namespace

void log(const char* format, ...) {
    va_list args;
    va_start(args, format);
    Log::vwrite(format, args);
    va_end(args);
}

void Log::vwrite(const char* format, va_list args) {
    va_list copy;
    // Measuring consumes a va_list, and the arguments are needed again for the real formatting.
    va_copy(copy, args);
    int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    // On a formatting error the raw format string is logged, so the message isn't lost entirely.
    if (length < 0) {
        write(format);
        return;
    }
    std::string line(static_cast<size_t>(length), '\0');
    // The extra byte is for the terminator, which lands on the string's own.
    std::vsnprintf(line.data(), line.size() + 1, format, args);
    write(line);
}

void Log::write(const std::string& line) {
    LogState& s = state();
    std::function<void(const std::string&)> sink;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        s.lines.push_back(line);
        ++s.written;
        if (s.capacity > 0) {
            while (s.lines.size() > s.capacity) s.lines.pop_front();
        }
        if (s.echo) std::fprintf(stderr, "%s\n", line.c_str());
        // Copied under the lock but called after it is released: a sink that logs or reads the log
        // would otherwise deadlock on this non-recursive mutex.
        sink = s.sink;
    }
    if (sink) sink(line);
}

std::vector<std::string> Log::lines() {
    LogState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return {s.lines.begin(), s.lines.end()};
}

size_t Log::size() {
    LogState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.written;
}

std::vector<std::string> Log::linesFrom(size_t first, size_t* end) {
    LogState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (end) *end = s.written;
    // Absolute line numbers: the kept lines start where the dropped ones end.
    const size_t dropped = s.written - s.lines.size();
    // With 10 written and 4 kept, 6 were dropped: first = 8 starts at index 2, while first = 3
    // starts at the oldest kept line.
    const size_t from = first > dropped ? first - dropped : 0;
    if (from >= s.lines.size()) return {};
    return {s.lines.begin() + static_cast<std::ptrdiff_t>(from), s.lines.end()};
}

void Log::clear() {
    LogState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.lines.clear();
    // Numbering restarts at 0, so marks taken from size() before this no longer fit.
    s.written = 0;
}

bool Log::contains(const std::string& text) {
    // Takes no lock itself, since count does.
    return count(text) > 0;
}

size_t Log::count(const std::string& text) {
    LogState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    size_t n = 0;
    // Searches the kept lines only, and counts a line once however often the text occurs in it.
    for (const std::string& line : s.lines) {
        if (line.find(text) != std::string::npos) ++n;
    }
    return n;
}

void Log::setEcho(bool echo) {
    LogState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.echo = echo;
}

void Log::setSink(std::function<void(const std::string&)> sink) {
    LogState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.sink = std::move(sink);
}

void Log::setCapacity(size_t capacity) {
    LogState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    // Lowering it drops nothing at once; the next write trims.
    s.capacity = capacity;
}

}  // namespace engine
