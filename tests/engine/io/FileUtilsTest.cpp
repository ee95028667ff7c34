#include <gtest/gtest.h>

#include <filesystem>

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "support/TempDir.h"

using engine::FileUtils;
using testsupport::TempDir;

namespace {
class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        FileUtils::destroyInstance();
        files().setResourceRoot(root.path());
        files().setWritablePath(writable.path());
    }
    void TearDown() override { FileUtils::destroyInstance(); }
    static FileUtils& files() { return FileUtils::getInstance(); }

    TempDir root;
    TempDir writable;
};
}  // namespace

TEST_F(FileUtilsTest, SearchPathsAreTriedInTheOrderAdded) {
    root.write("res/A/shared.txt", "from A");
    root.write("res/B/shared.txt", "from B");
    root.write("res/B/only-b.txt", "only B");
    root.write("top.txt", "root");
    files().addSearchPath("res/A");
    files().addSearchPath("res/B");

    EXPECT_EQ(files().getStringFromFile("shared.txt"), "from A");
    EXPECT_EQ(files().getStringFromFile("only-b.txt"), "only B");
    EXPECT_EQ(files().getStringFromFile("top.txt"), "root");
    EXPECT_EQ(files().fullPathForFilename("missing.txt"), "");

    files().addSearchPath("res/B", true);
    EXPECT_EQ(files().getStringFromFile("shared.txt"), "from B");
    EXPECT_EQ(files().getSearchPaths().front(), root.path() + "res/B/");
}

TEST_F(FileUtilsTest, AbsoluteNamesAndFoldersWithUnusualCharacters) {
    std::string full = writable.write("texture/ToolboxInput15 3.jpg", "x");
    EXPECT_TRUE(files().isFileExist(full));
    EXPECT_FALSE(files().isFileExist(writable.path() + "texture/none.jpg"));
    EXPECT_TRUE(files().isDirectoryExist(writable.path() + "texture"));
    EXPECT_FALSE(files().isDirectoryExist(full));

    std::string unicode = writable.write("日本語/ファイル-🐌.txt", "ok");
    EXPECT_EQ(files().getStringFromFile(unicode), "ok");
    EXPECT_EQ(files().getWritablePath().back(), '/');
}

TEST_F(FileUtilsTest, CreateDirectoryMakesParentsRelativeToTheWritableFolder) {
    EXPECT_TRUE(files().createDirectory("Sound/deep/er"));
    EXPECT_TRUE(std::filesystem::is_directory(writable.path() + "Sound/deep/er"));
    EXPECT_TRUE(files().createDirectory(writable.path() + "Sound"));
}

TEST_F(FileUtilsTest, WritesReplaceThroughATemporaryFileAndLeaveNoLeftovers) {
    std::string target = writable.path() + "Item.csv";
    ASSERT_TRUE(files().writeStringToFile("first", target));
    ASSERT_TRUE(files().writeStringToFile("second", target));
    EXPECT_EQ(writable.read("Item.csv"), "second");
    size_t count = 0;
    for (auto& entry : std::filesystem::directory_iterator(writable.path())) {
        (void)entry;
        ++count;
    }
    EXPECT_EQ(count, 1u);
}

TEST_F(FileUtilsTest, AFailedWriteKeepsTheOldFileAndIsLogged) {
    std::string target = writable.path() + "Item.csv";
    ASSERT_TRUE(files().writeStringToFile("old", target));
    engine::Log::clear();
    EXPECT_FALSE(files().writeStringToFile("new", writable.path() + "no-such-folder/Item.csv"));
    EXPECT_TRUE(engine::Log::contains("cannot write"));
    // A folder in the way of the rename: the old content must survive.
    std::filesystem::create_directories(writable.path() + "blocked");
    std::filesystem::create_directories(writable.path() + "blocked/inner");
    EXPECT_FALSE(files().writeStringToFile("x", writable.path() + "blocked"));
    EXPECT_EQ(writable.read("Item.csv"), "old");
}
