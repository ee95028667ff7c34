/*
 * Checks what the key-value store gives back, first for healthy values and then for damaged files.
 * A restart is played by destroying the singleton and asking for it again, so the new store can
 * know only what the old one left in the temporary folder. Damaged files are written into that
 * folder while no store exists, and the next getInstance() has to cope with them, keep them under
 * another name and still be able to save.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/io/UserDefault.h"
#include "support/TempDir.h"

using engine::FileUtils;
using engine::UserDefault;
using testsupport::TempDir;

namespace {
class UserDefaultTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The store goes first because its destruction can still write, and FileUtils is what
        // knows the writable folder. Only then is FileUtils replaced and pointed at this test's
        // folder.
        UserDefault::destroyInstance();
        FileUtils::destroyInstance();
        FileUtils::getInstance().setWritablePath(writable.path());
    }
    void TearDown() override {
        UserDefault::destroyInstance();
        FileUtils::destroyInstance();
    }
    // A member of the fixture, so it outlives TearDown() and the store destroyed there still has
    // its folder to write to.
    TempDir writable;
};
}  // namespace

TEST_F(UserDefaultTest, UnwrittenKeysReadAsZeroValues) {
    UserDefault& store = UserDefault::getInstance();
    EXPECT_FALSE(store.getBoolForKey("isVib"));
    EXPECT_EQ(store.getIntegerForKey("touch"), 0);
    EXPECT_EQ(store.getFloatForKey("bgm"), 0.0f);
    EXPECT_EQ(store.getDoubleForKey("time"), 0.0);
    EXPECT_EQ(store.getStringForKey("Language"), "");
}

TEST_F(UserDefaultTest, ValuesSurviveARestartOfTheStore) {
    {
        UserDefault& store = UserDefault::getInstance();
        store.setBoolForKey("initialSetting", true);
        store.setIntegerForKey("touch", 1234);
        // 0.5 and 1.25e9 have exact binary forms, so the equality checks after the restart need no
        // tolerance.
        store.setFloatForKey("bgm", 0.5f);
        store.setDoubleForKey("time", 1.25e9);
        store.setStringForKey("Language", "Traditional");
        // Quotes and a line break have to be escaped in a JSON file, and the last two characters
        // take several bytes each; the text must come back unchanged.
        store.setStringForKey("quote", "a \"b\"\n日本");
        EXPECT_EQ(store.getIntegerForKey("touch"), 1234);  // kept in memory at once
        ASSERT_TRUE(store.flush());
    }
    // The block above ended with its reference to the store, which would dangle from here on.
    UserDefault::destroyInstance();
    UserDefault& again = UserDefault::getInstance();
    EXPECT_TRUE(again.getBoolForKey("initialSetting"));
    EXPECT_EQ(again.getIntegerForKey("touch"), 1234);
    EXPECT_EQ(again.getFloatForKey("bgm"), 0.5f);
    EXPECT_EQ(again.getDoubleForKey("time"), 1.25e9);
    EXPECT_EQ(again.getStringForKey("Language"), "Traditional");
    EXPECT_EQ(again.getStringForKey("quote"), "a \"b\"\n日本");
}

TEST_F(UserDefaultTest, UnflushedValuesAreWrittenWhenTheStoreIsDestroyed) {
    // There is no flush() here: destroying the store has to be enough to save the value.
    UserDefault::getInstance().setIntegerForKey("hint", 3);
    UserDefault::destroyInstance();
    EXPECT_EQ(UserDefault::getInstance().getIntegerForKey("hint"), 3);
}

TEST_F(UserDefaultTest, AFileThatDoesNotParseIsKeptAsideAndTheStoreStartsEmpty) {
    // SetUp() left no store behind, so the getInstance() below is the first to meet this file.
    writable.write(UserDefault::FILE_NAME, "{ not json");
    engine::Log::clear();
    UserDefault& store = UserDefault::getInstance();
    EXPECT_EQ(store.getIntegerForKey("touch"), 0);
    EXPECT_TRUE(engine::Log::contains("does not parse"));
    EXPECT_EQ(writable.read(std::string(UserDefault::FILE_NAME) + ".corrupt-1"), "{ not json");
    store.setIntegerForKey("touch", 5);
    ASSERT_TRUE(store.flush());
    UserDefault::destroyInstance();
    EXPECT_EQ(UserDefault::getInstance().getIntegerForKey("touch"), 5);
}

// Each damaged store a start meets is kept under its own number; none replaces an earlier one.
TEST_F(UserDefaultTest, EveryDamagedStoreIsKeptAsideUnderItsOwnNumber) {
    const std::string name = UserDefault::FILE_NAME;
    // Valid JSON, so only its size can be the reason to refuse it: the string value alone is
    // FILE_LIMIT long, and the text around it takes the file over.
    const std::string huge = "{\"a\": {\"string\": \"" + std::string(UserDefault::FILE_LIMIT, 'x') + "\"}}";
    // Numbers run separately for each kind, so the oversized file gets 1 although two corrupt ones
    // came before it, and the next corrupt one gets 3. An array parses as JSON but is no store,
    // and counts as corrupt. The long run of brackets nests 200000 deep and has to end as a logged
    // failure too, not as an exhausted stack.
    const struct {
        std::string content;
        const char* keptAs;
        const char* logged;
    } starts[] = {
        {"{ not json", ".corrupt-1", "does not parse; kept aside as "},
        {"[1, 2]", ".corrupt-2", "does not parse; kept aside as "},
        {huge, ".oversized-1", "is larger than the limit; kept aside as "},
        {std::string(200000, '['), ".corrupt-3", "does not parse; kept aside as "},
    };
    for (const auto& start : starts) {
        // No store exists at this point, since each round destroys its own; the next getInstance()
        // therefore starts from this content.
        writable.write(name, start.content);
        engine::Log::clear();
        EXPECT_EQ(UserDefault::getInstance().getIntegerForKey("touch"), 0) << start.keptAs;
        EXPECT_TRUE(engine::Log::contains(start.logged + writable.path() + name + start.keptAs))
            << testing::PrintToString(engine::Log::lines());
        UserDefault::destroyInstance();
    }
    EXPECT_EQ(writable.read(name + ".corrupt-1"), "{ not json");
    EXPECT_EQ(writable.read(name + ".corrupt-2"), "[1, 2]");
    EXPECT_EQ(std::filesystem::file_size(writable.path() + name + ".oversized-1"), huge.size());
    // A folder in the store's place is kept aside too, so that the store can be written again.
    std::filesystem::create_directories(writable.path() + name + "/inner");
    UserDefault::getInstance().setIntegerForKey("touch", 2);
    // Finding the inner folder under the new name shows that the whole folder was moved aside, not
    // emptied or deleted.
    EXPECT_TRUE(std::filesystem::is_directory(writable.path() + name + ".unreadable-1/inner"));
    UserDefault::destroyInstance();
    EXPECT_EQ(UserDefault::getInstance().getIntegerForKey("touch"), 2);
}

TEST_F(UserDefaultTest, EntriesOfTheWrongShapeAreSkippedNotFatal) {
    // "b" is a bare number without a type name and "c" holds text under "int"; both read as 0. The
    // entries before and after them keep their values, so one bad entry does not cost the file.
    writable.write(UserDefault::FILE_NAME, R"({"a": {"int": 7}, "b": 3, "c": {"int": "x"}, "d": {"bool": true}})");
    UserDefault& store = UserDefault::getInstance();
    EXPECT_EQ(store.getIntegerForKey("a"), 7);
    EXPECT_EQ(store.getIntegerForKey("b"), 0);
    EXPECT_EQ(store.getIntegerForKey("c"), 0);
    EXPECT_TRUE(store.getBoolForKey("d"));
}
