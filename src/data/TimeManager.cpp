/*
 * Turns the system clock into text and text back into seconds, through one shared object that is
 * built on first use. The shorter overloads feed the longer ones, so formatting ends up in the
 * two-argument toString, which works in the object's single character buffer. Seconds since the
 * epoch are the common currency between the methods, while the text side is local time.
 */
#include "data/TimeManager.h"

#include <cstdio>
#include <ctime>

#include "data/Common.h"
#include "engine/base/Log.h"

namespace {
TimeManager* instance = nullptr;
}

TimeManager* TimeManager::getInstance() {
    if (!instance) instance = create();
    return instance;
}

void TimeManager::destroyInstance() {
    if (instance) {
        // After this the next getInstance builds a new object, which logs the two dates again.
        instance->releaseRef();
        instance = nullptr;
    }
}

TimeManager* TimeManager::create() {
    auto* manager = new TimeManager();
    manager->init();
    return manager;
}

bool TimeManager::init() {
    engine::log("現在 %ld", getCurrentTimeForInteger());
    engine::log("\nリリース日 %s\n", toString(RELEASE_DATE).c_str());
    return true;
}

long TimeManager::getCurrentTimeForInteger() { return static_cast<long>(std::time(nullptr)); }

std::string TimeManager::getCurrentTime() { return getCurrentTime(formatList::DEFALUT); }

std::string TimeManager::getCurrentTime(const std::string& format) { return toString(getCurrentTimeForInteger(), format); }

std::string TimeManager::toString(long seconds) { return toString(seconds, formatList::DEFALUT); }

std::string TimeManager::toString(long seconds, const std::string& format) {
    std::time_t moment = static_cast<std::time_t>(seconds);
    std::tm local{};
    if (!localtime_r(&moment, &local)) {
        engine::log("TimeManager::toString: %ld cannot be broken down", seconds);
        return "";
    }
    // strftime returns 0 when the text and its terminator do not fit, and then leaves the buffer's
    // content unspecified, hence the reset. An empty format also yields 0 but is a valid request,
    // so it is not logged.
    size_t written = std::strftime(buffer, sizeof(buffer), format.c_str(), &local);
    if (written == 0) {
        buffer[0] = '\0';
        if (!format.empty()) engine::log("TimeManager::toString: \"%s\" gives no text within %zu bytes", format.c_str(), sizeof(buffer) - 1);
    }
    return std::string(buffer, written);
}

// Splits by remainders: 3725 gives 1 hour, 125 / 60 = 2 minutes and 5 seconds left, so "1:02:05".
// Hours do not wrap at 24.
std::string TimeManager::toTime(long seconds) {
    long hours = seconds / 3600;
    long minutes = (seconds % 3600) / 60;
    long rest = (seconds % 3600) % 60;
    auto twoDigits = [](long value) {
        std::string text = Vesk::Common::to_string<long>(value);
        return text.size() == 1 ? "0" + text : text;
    };
    return Vesk::Common::to_string<long>(hours) + ":" + twoDigits(minutes) + ":" + twoDigits(rest);
}

long TimeManager::toUnixTime(const std::string& text, const std::string& format) {
    std::tm parsed{};
    parsed.tm_isdst = -1;
    const char* end = strptime(text.c_str(), format.c_str(), &parsed);
    if (!end) {
        std::puts("文字列からUnixTimeへの変換に失敗しました");
        engine::log("文字列からUnixTimeへの変換に失敗しました");
        return 0;
    }
    // Set again because strptime may have written the field; -1 makes mktime work out from the
    // date whether daylight saving time applies.
    parsed.tm_isdst = -1;
    return static_cast<long>(std::mktime(&parsed));
}
