#pragma once
// The system clock as text and back, in the device's local time.

#include <string>

#include "engine/base/Ref.h"

class TimeManager : public engine::Ref {
public:
    struct formatList {
        static constexpr const char* DEFALUT = "%Y/%m/%d %H:%M:%S";
    };
    // The release date in seconds since the epoch, written to the log at creation (a setting).
    static constexpr long RELEASE_DATE = 1704067200;

    static TimeManager* getInstance();
    static void destroyInstance();

    long getCurrentTimeForInteger();
    std::string getCurrentTime();
    std::string getCurrentTime(const std::string& format);
    std::string toString(long seconds);
    std::string toString(long seconds, const std::string& format);
    // Hours unpadded, minutes and seconds two digits: 90061 -> "25:01:01".
    std::string toTime(long seconds);
    // The moment the text names in the format, as local time; 0 when the text does not match
    // the format. Text after the part the format reads is ignored, as strptime ignores it.
    long toUnixTime(const std::string& text, const std::string& format);

protected:
    static TimeManager* create();
    bool init();

private:
    TimeManager() = default;
    char buffer[256] = {};
};
