/*
 * Checks how AppSettings layers its values: built-in defaults, then res/Settings.json under the
 * resource root, then Settings.json in the writable folder, then a file passed to loadFile. The
 * folder files are read when getInstance creates the instance, so a test must write them before
 * that call and use destroyInstance to load afresh. Faults are observed through log lines
 * containing "settings: ".
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/AppSettings.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

// Both roots must point at the temporary folders before the first getInstance, and an instance
// left by an earlier test is dropped so that its values are not reused.
class AppSettingsTest : public testing::Test {
protected:
    void SetUp() override {
        AppSettings::destroyInstance();
        FileUtils::getInstance().setResourceRoot(_resources.path());
        FileUtils::getInstance().setWritablePath(_writable.path());
        Log::clear();
    }
    void TearDown() override {
        AppSettings::destroyInstance();
        FileUtils::destroyInstance();
    }

    // A count of 0 shows that a load was silent.
    size_t settingsLines() const { return Log::count("settings: "); }

    testsupport::TempDir _resources;
    testsupport::TempDir _writable;
};

TEST_F(AppSettingsTest, ShippedFileLoadsCleanlyAndMatchesTheBuiltInDefaults) {
    // The resource folder is empty here, so this instance holds only built-in values and logs the
    // missing file once.
    const AppSettings* defaults = AppSettings::getInstance();
    EXPECT_EQ(Log::count("settings: res/Settings.json not found"), 1u);
    // Copied into strings, since destroyInstance ends the instance that defaults points to.
    const std::string passcode = defaults->getPasscode();
    const std::string sound = defaults->getSoundUrl();
    const std::string activity = defaults->getHostActivityClass();
    const long release = defaults->getReleaseDate();

    AppSettings::destroyInstance();
    Log::clear();
    FileUtils::getInstance().setResourceRoot(TARNWICK_SOURCE_DIR);
    const AppSettings* shipped = AppSettings::getInstance();
    EXPECT_EQ(settingsLines(), 0u) << testing::PrintToString(Log::lines());
    EXPECT_EQ(shipped->getPasscode(), passcode);
    EXPECT_EQ(shipped->getSoundUrl(), sound);
    EXPECT_EQ(shipped->getHostActivityClass(), activity);
    EXPECT_EQ(shipped->getReleaseDate(), release);

    // The values the rest of the game relies on.
    EXPECT_EQ(shipped->getHostActivityClass(), "tarnwick/host/HostActivity");
    EXPECT_EQ(shipped->getHostAdsClass(), "tarnwick/host/HostAds");
    EXPECT_EQ(shipped->getVibrationValue(), 0.0f);
    EXPECT_EQ(shipped->getPasscode().size(), 6u);
    for (const std::string& url : {shipped->getTitleMovieUrl(), shipped->getChineseFontUrl(), shipped->getKoreanFontUrl(),
                                   shipped->getSoundUrl(), shipped->getBandPictureUrl(), shipped->getEndingMovieUrl()}) {
        // rfind with position 0 can match only at the start, so this is a prefix test.
        EXPECT_EQ(url.rfind("https://", 0), 0u) << url;
    }
}

TEST_F(AppSettingsTest, WritableFolderFileOverridesSingleKeys) {
    _resources.write("res/Settings.json",
                     R"({"download": {"sound": "https://shipped.example.invalid/s.zip",
                                      "titleMovie": "https://shipped.example.invalid/t.zip"},
                         "http": {"readTimeoutSeconds": 90}})");
    // Overrides work per key, not per object: the local download object has only sound, so
    // titleMovie keeps the shipped value.
    _writable.write("Settings.json", R"({"download": {"sound": "https://local.example.invalid/s.zip"},
                                        "game": {"keypadPasscode": "135790"}})");
    const AppSettings* settings = AppSettings::getInstance();
    EXPECT_EQ(settingsLines(), 0u) << testing::PrintToString(Log::lines());
    EXPECT_EQ(settings->getSoundUrl(), "https://local.example.invalid/s.zip");
    EXPECT_EQ(settings->getTitleMovieUrl(), "https://shipped.example.invalid/t.zip");
    EXPECT_EQ(settings->getHttpReadTimeout(), 90);
    EXPECT_EQ(settings->getPasscode(), "135790");

    // A path the host passes is applied over both.
    const std::string host = _resources.write("host.json", R"({"http": {"connectTimeoutSeconds": 5}})");
    // Applied to the living instance, so the settings pointer taken above sees the new time-out,
    // and keys the host file leaves out keep their values.
    EXPECT_TRUE(AppSettings::getInstance()->loadFile(host));
    EXPECT_EQ(settings->getHttpConnectTimeout(), 5);
    EXPECT_EQ(settings->getSoundUrl(), "https://local.example.invalid/s.zip");
}

// What stands in the writable folder under the settings' name never holds or stops a start: a
// FIFO is not opened to wait for a writer, a huge file is not read.
TEST_F(AppSettingsTest, AWritableSettingsFileThatIsNoFileOrHugeIsIgnoredWithALogLine) {
    const std::string local = _writable.path() + AppSettings::FILE_NAME;
    ASSERT_EQ(::mkfifo(local.c_str(), 0600), 0);
    // Returning at all is part of the check, as a plain open of a FIFO for reading blocks until a
    // writer comes. With no shipped file the value is the built-in one.
    const std::string defaultSound = AppSettings::getInstance()->getSoundUrl();
    EXPECT_TRUE(Log::contains("settings: cannot read " + local)) << testing::PrintToString(Log::lines());
    AppSettings::destroyInstance();
    // The FIFO has to go first, or writing a file under the same name would open it and wait for a
    // reader.
    std::filesystem::remove(local);

    Log::clear();
    // Well-formed JSON: the value alone is FILE_LIMIT characters, so the whole is over the limit
    // and only its size can be the reason it is ignored.
    _writable.write(AppSettings::FILE_NAME, "{\"download\": {\"sound\": \"" + std::string(AppSettings::FILE_LIMIT, 'x') + "\"}}");
    EXPECT_EQ(AppSettings::getInstance()->getSoundUrl(), defaultSound);
    EXPECT_TRUE(Log::contains("settings: " + local + " is larger than " + std::to_string(AppSettings::FILE_LIMIT) +
                              " bytes; ignored"))
        << testing::PrintToString(Log::lines());
}

TEST_F(AppSettingsTest, BrokenFilesAndBadValuesFallBackWithALogLine) {
    const AppSettings* builtIn = AppSettings::getInstance();
    // Copied with no file present, as the values each broken file must fall back to.
    const std::string defaultSound = builtIn->getSoundUrl();
    const std::string defaultPasscode = builtIn->getPasscode();
    const int defaultRead = builtIn->getHttpReadTimeout();
    AppSettings::destroyInstance();

    struct Case {
        const char* label;
        std::string shipped;
        std::string logged;  // the start of the expected line
    };
    const std::vector<Case> cases = {
        {"not JSON", "{\"download\": ", "settings: "},
        {"not an object", "[1, 2]", "settings: "},
        {"empty", "", "settings: "},
        {"wrong type", R"({"download": {"sound": 7}})", "settings: download.sound in "},
        {"time-out below one", R"({"http": {"readTimeoutSeconds": 0}})", "settings: http.readTimeoutSeconds in "},
        {"passcode not six digits", R"({"game": {"keypadPasscode": "12ab56"}})", "settings: game.keypadPasscode in "},
        {"passcode too long", R"({"game": {"keypadPasscode": "9876543"}})", "settings: game.keypadPasscode in "},
        {"unknown key", R"({"downlaod": {"sound": "https://x.example.invalid/"}})", "settings: unknown key downlaod"},
        {"unknown member", R"({"download": {"sond": "https://x.example.invalid/"}})", "settings: unknown key download.sond"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Log::clear();
        _resources.write("res/Settings.json", c.shipped);
        const AppSettings* settings = AppSettings::getInstance();
        EXPECT_TRUE(Log::contains(c.logged)) << testing::PrintToString(Log::lines());
        EXPECT_EQ(settings->getSoundUrl(), defaultSound);
        EXPECT_EQ(settings->getPasscode(), defaultPasscode);
        EXPECT_EQ(settings->getHttpReadTimeout(), defaultRead);
        // Log lines must not repeat a passcode, neither the rejected ones nor the default.
        for (const std::string& line : Log::lines()) {
            EXPECT_EQ(line.find("12ab56"), std::string::npos) << line;
            EXPECT_EQ(line.find("9876543"), std::string::npos) << line;
            EXPECT_EQ(line.find(defaultPasscode), std::string::npos) << line;
        }
        // Dropped so that the next case reads its own file and, after the last one, the override
        // check starts afresh.
        AppSettings::destroyInstance();
    }

    // A broken override leaves what the shipped file set.
    _resources.write("res/Settings.json", R"({"download": {"sound": "https://shipped.example.invalid/s.zip"}})");
    _writable.write("Settings.json", "not json");
    Log::clear();
    EXPECT_EQ(AppSettings::getInstance()->getSoundUrl(), "https://shipped.example.invalid/s.zip");
    // Exactly one line: the shipped file loads without complaint and only the override is refused.
    EXPECT_EQ(Log::count("is not a JSON object"), 1u);
}

}  // namespace
