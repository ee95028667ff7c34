// How the key-value store writes: whole files only, nothing left beside them, and nothing lost
// when a write fails.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/io/UserDefault.h"
#include "support/TempDir.h"

using engine::FileUtils;
using engine::UserDefault;
using testsupport::TempDir;

namespace {

class UserDefaultWrite : public ::testing::Test {
protected:
    void SetUp() override {
        UserDefault::destroyInstance();
        FileUtils::destroyInstance();
        FileUtils::getInstance().setWritablePath(writable.path());
    }
    void TearDown() override {
        UserDefault::destroyInstance();
        FileUtils::destroyInstance();
    }
    std::vector<std::string> folderEntries() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(writable.path())) {
            names.push_back(entry.path().filename().string());
        }
        return names;
    }
    std::string storePath() const { return writable.path() + UserDefault::FILE_NAME; }
    TempDir writable;
};

TEST_F(UserDefaultWrite, AFailedFlushKeepsEverythingAndTheNextWriteSavesIt) {
    UserDefault& store = UserDefault::getInstance();
    store.setIntegerForKey("touch", 7);
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(folderEntries(), (std::vector<std::string>{UserDefault::FILE_NAME}));

    // Something is in the way of the file: the write fails, is logged, and leaves no partial file.
    std::filesystem::remove(storePath());
    std::filesystem::create_directories(storePath() + "/in-the-way");
    engine::Log::clear();
    store.setStringForKey("Language", "Korean");
    EXPECT_FALSE(store.flush());
    EXPECT_TRUE(engine::Log::contains("could not write"));
    EXPECT_EQ(folderEntries(), (std::vector<std::string>{UserDefault::FILE_NAME}));
    EXPECT_EQ(store.getIntegerForKey("touch"), 7);
    EXPECT_EQ(store.getStringForKey("Language"), "Korean");

    // Once the way is clear, the values still unwritten go out at exit.
    std::filesystem::remove_all(storePath());
    UserDefault::destroyInstance();
    UserDefault& again = UserDefault::getInstance();
    EXPECT_EQ(again.getIntegerForKey("touch"), 7);
    EXPECT_EQ(again.getStringForKey("Language"), "Korean");
}

TEST_F(UserDefaultWrite, AFlushReplacesTheWholeFileAndADeletedKeyStaysDeleted) {
    UserDefault& store = UserDefault::getInstance();
    store.setIntegerForKey("a", 1);
    store.setIntegerForKey("b", 2);
    ASSERT_TRUE(store.flush());
    store.deleteValueForKey("a");
    store.setFloatForKey("bgm", 0.3f);
    store.setDoubleForKey("tiny", 1e-300);
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(folderEntries(), (std::vector<std::string>{UserDefault::FILE_NAME}));
    UserDefault::destroyInstance();
    UserDefault& again = UserDefault::getInstance();
    EXPECT_FALSE(again.hasKey("a"));
    EXPECT_EQ(again.getIntegerForKey("a"), 0);
    EXPECT_EQ(again.getIntegerForKey("b"), 2);
    EXPECT_EQ(again.getFloatForKey("bgm"), 0.3f);  // floats come back bit for bit
    EXPECT_EQ(again.getDoubleForKey("tiny"), 1e-300);
}

}  // namespace
