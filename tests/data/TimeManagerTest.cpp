/*
 * Checks how TimeManager turns durations and Unix seconds into text and parses text back,
 * including input that does not match and output that is too long. Expected values are fixed
 * numbers, so a test that depends on local time first picks its zone through zone(). The fixture
 * remembers the TZ variable before each test and restores it afterwards, which keeps one test's
 * zone from reaching the next. The release date constant is also compared with the app's settings.
 */
#include <cstdlib>
#include <ctime>
#include <regex>

#include "DataFixture.h"
#include "app/AppSettings.h"

using datatest::DataTest;

namespace {
// Local time is the process's zone; each test sets the zone it needs and puts the old one back.
class LocalTime : public DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        const char* zone = std::getenv("TZ");
        // An unset TZ is not the same as an empty one, so the flag tells TearDown whether to put a
        // value back or remove the variable.
        hadZone = zone != nullptr;
        // Copied into a string because a later setenv may invalidate the pointer that getenv
        // returned.
        if (zone) oldZone = zone;
    }
    void TearDown() override {
        if (hadZone) setenv("TZ", oldZone.c_str(), 1);
        else unsetenv("TZ");
        // Makes the C library read TZ again. Changing the variable alone need not affect
        // conversions that follow.
        tzset();
        DataTest::TearDown();
    }
    // Takes a POSIX zone text, where the sign is reversed: "JST-9" lies nine hours east of UTC.
    static void zone(const char* tz) {
        setenv("TZ", tz, 1);
        tzset();
    }
    static TimeManager* time() { return TimeManager::getInstance(); }

    bool hadZone = false;
    std::string oldZone;
};
}  // namespace

TEST_F(LocalTime, DurationsAsHoursMinutesSeconds) {
    const std::pair<long, const char*> cases[] = {
        {0, "0:00:00"}, {59, "0:00:59"}, {60, "0:01:00"}, {3600, "1:00:00"},
        {3661, "1:01:01"}, {90061, "25:01:01"}, {360000, "100:00:00"},
    };
    // Hours are neither padded nor wrapped into days: 90061 = 25 * 3600 + 60 + 1 gives "25:01:01".
    for (const auto& [seconds, text] : cases) EXPECT_EQ(time()->toTime(seconds), text) << seconds;
}

TEST_F(LocalTime, MomentsFormatAndParseInTheDeviceZone) {
    zone("JST-9");
    // Noon in Japan is 03:00 UTC, so the result is 9 * 3600 = 32400 less than the 1709640000 of
    // noon UTC.
    EXPECT_EQ(time()->toUnixTime("2024/03/05 12:00:00", TimeManager::formatList::DEFALUT), 1709607600L);
    EXPECT_EQ(time()->toString(1709607600L), "2024/03/05 12:00:00");
    EXPECT_EQ(time()->toString(0, "%Y-%m-%d %H"), "1970-01-01 09");
    zone("UTC0");
    EXPECT_EQ(time()->toString(0), "1970/01/01 00:00:00");
}

TEST_F(LocalTime, ParsingLetsTheZoneDecideDaylightSaving) {
    zone("CET-1CEST,M3.5.0,M10.5.0/3");
    // In July the zone is two hours ahead, so noon is 10:00 UTC. In January it is one hour ahead
    // and noon is 11:00 UTC. Parsing with daylight saving fixed to off would give 1719831600 here,
    // an hour too late.
    EXPECT_EQ(time()->toUnixTime("2024/07/01 12:00:00", TimeManager::formatList::DEFALUT), 1719828000L);
    EXPECT_EQ(time()->toUnixTime("2024/01/01 12:00:00", TimeManager::formatList::DEFALUT), 1704106800L);
}

TEST_F(LocalTime, FieldsTheFormatLeavesOutStartFromZero) {
    zone("UTC0");
    // Seconds are not in the format: they read 0 at every call, never left-over memory.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(time()->toUnixTime("2024/03/05 12:00", "%Y/%m/%d %H:%M"), 1709640000L);
}

TEST_F(LocalTime, TextsThatDoNotMatchGiveZero) {
    // Emptied first so that the count of 3 belongs to the three calls below.
    engine::Log::clear();
    EXPECT_EQ(time()->toUnixTime("05.03.2024", TimeManager::formatList::DEFALUT), 0);
    // A date without its time does not fill the format, and it counts as a failure, not as
    // midnight.
    EXPECT_EQ(time()->toUnixTime("2024/03/05", TimeManager::formatList::DEFALUT), 0);
    EXPECT_EQ(time()->toUnixTime("", TimeManager::formatList::DEFALUT), 0);
    EXPECT_EQ(engine::Log::count("文字列からUnixTimeへの変換に失敗しました"), 3u);
}

TEST_F(LocalTime, TextAfterTheFormatIsIgnored) {
    zone("UTC0");
    engine::Log::clear();
    EXPECT_EQ(time()->toUnixTime("2024/03/05 12:00:00 and more", TimeManager::formatList::DEFALUT), 1709640000L);
    EXPECT_EQ(engine::Log::count("文字列からUnixTimeへの変換に失敗しました"), 0u);
}

// The constant cannot read the settings file (the data layer does not reach the app layer), so
// the two are held together here.
TEST_F(LocalTime, TheReleaseDateAgreesWithTheSettings) {
    AppSettings::destroyInstance();
    EXPECT_EQ(AppSettings::getInstance()->getReleaseDate(), TimeManager::RELEASE_DATE);
    // Dropping the instance makes the next getInstance() load again under the new resource root;
    // otherwise the second check would repeat the first one's answer.
    AppSettings::destroyInstance();
    engine::FileUtils::getInstance().setResourceRoot(TARNWICK_SOURCE_DIR);
    EXPECT_EQ(AppSettings::getInstance()->getReleaseDate(), TimeManager::RELEASE_DATE);
    AppSettings::destroyInstance();
}

TEST_F(LocalTime, TheCurrentTimeUsesTheDefaultLayout) {
    std::regex layout(R"(\d{4}/\d{2}/\d{2} \d{2}:\d{2}:\d{2})");
    EXPECT_TRUE(std::regex_match(time()->getCurrentTime(), layout));
    // Depends on the machine's clock: it fails where the clock is set to a moment before the
    // release date.
    EXPECT_GT(time()->getCurrentTimeForInteger(), TimeManager::RELEASE_DATE);
    EXPECT_EQ(time()->getCurrentTime("%%"), "%");
}

TEST_F(LocalTime, CreationLogsTheClockAndTheReleaseDate) {
    // Set before the manager is first fetched, because the logged release date is written in local
    // time.
    zone("UTC0");
    time();
    EXPECT_TRUE(engine::Log::contains("現在 "));
    EXPECT_TRUE(engine::Log::contains("\nリリース日 2024/01/01 00:00:00\n"));
}

TEST_F(LocalTime, AResultTooLongForTheBufferIsEmpty) {
    std::string format(300, 'x');
    EXPECT_EQ(time()->toString(0, format), "");
    // 255 characters still come back whole, while 300 give an empty text and not a cut one.
    EXPECT_EQ(time()->toString(0, std::string(255, 'y')), std::string(255, 'y'));
}
