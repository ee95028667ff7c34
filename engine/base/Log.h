#pragma once
// The engine's log: printf-style lines, kept in memory so tests and the host can read them back.
// Safe to call from any thread.

#include <cstdarg>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace engine {

// Formats one line and appends it to the log.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

class Log {
public:
    static void write(const std::string& line);
    static void vwrite(const char* format, va_list args);

    // Every line logged since the last clear, oldest first.
    static std::vector<std::string> lines();
    // How many lines were logged since the last clear (also those dropped for the capacity), and
    // the kept lines from the first-th of them on, without copying the rest: a reader that keeps
    // size() as its mark sees every later line even once the oldest are dropped.
    static size_t size();
    // `end`, when given, takes size() as it was when the lines were read.
    static std::vector<std::string> linesFrom(size_t first, size_t* end = nullptr);
    static void clear();
    // True when some line contains the text.
    static bool contains(const std::string& text);
    static size_t count(const std::string& text);

    // Echo each line to standard error as it is logged (the host turns this on).
    static void setEcho(bool echo);
    // An extra receiver of every line; pass an empty function to remove it.
    static void setSink(std::function<void(const std::string&)> sink);
    // Lines beyond this many are dropped from memory, oldest first (0: unlimited).
    static void setCapacity(size_t capacity);
};

}  // namespace engine
