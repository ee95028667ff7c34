/*
 * Checks how FileUtils finds, reads, writes and sets aside files, using a temporary resource root
 * and a temporary writable folder. A test puts files in place through TempDir, acts through
 * files(), then compares the returned value with what is on the disk. Writes go to a temporary
 * file that is renamed over the target, so the failure tests look for old content that survived
 * and for leftovers. Syncs are read as differences between running counters, and messages from the
 * shared log, which has to be cleared before the step under test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "support/TempDir.h"

using engine::FileUtils;
using testsupport::TempDir;

namespace {
// Adds no search path, so a test starts with the bare root and sets up the order it needs.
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

// The same name lies in both folders with different content, so the text read tells which folder
// won. top.txt is found although the root was never added as a search path.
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

    // B is in the list already; asking for the front has to move the answer from A to B, even
    // though shared.txt was read before.
    files().addSearchPath("res/B", true);
    EXPECT_EQ(files().getStringFromFile("shared.txt"), "from B");
    // A relative path is kept in full, below the root and with a trailing slash.
    EXPECT_EQ(files().getSearchPaths().front(), root.path() + "res/B/");
}

TEST_F(FileUtilsTest, AbsoluteNamesAndFoldersWithUnusualCharacters) {
    std::string full = writable.write("texture/ToolboxInput15 3.jpg", "x");
    EXPECT_TRUE(files().isFileExist(full));
    EXPECT_FALSE(files().isFileExist(writable.path() + "texture/none.jpg"));
    EXPECT_TRUE(files().isDirectoryExist(writable.path() + "texture"));
    // The path exists, but as a file, and existing alone does not make it a folder.
    EXPECT_FALSE(files().isDirectoryExist(full));

    std::string unicode = writable.write("日本語/ファイル-🐌.txt", "ok");
    EXPECT_EQ(files().getStringFromFile(unicode), "ok");
    // Callers append names directly to this path, so the closing slash is part of the contract.
    EXPECT_EQ(files().getWritablePath().back(), '/');
}

// A relative name goes below the writable folder and an absolute one is taken as given. Asking for
// a folder that is already there counts as success.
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
    // Counts the entries of the folder: 1 is the target alone, and a temporary left by either
    // write would make it more.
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
    // Cleared so that the message found below comes from the failing write.
    engine::Log::clear();
    EXPECT_FALSE(files().writeStringToFile("new", writable.path() + "no-such-folder/Item.csv"));
    EXPECT_TRUE(engine::Log::contains("cannot write"));
    // A folder in the way of the rename: the old content must survive.
    std::filesystem::create_directories(writable.path() + "blocked");
    // The target is now a folder with something in it, which a file can't be renamed over. This
    // failure comes at the rename, later than the one above, where the missing folder already
    // stops the temporary.
    std::filesystem::create_directories(writable.path() + "blocked/inner");
    EXPECT_FALSE(files().writeStringToFile("x", writable.path() + "blocked"));
    EXPECT_EQ(writable.read("Item.csv"), "old");
}

// Several files replaced by one save: every file's content is synced in its temporary before any
// rename, the folder is synced once after the renames, and a file that cannot be replaced keeps
// its old content without stopping the others.
TEST_F(FileUtilsTest, FilesReplacedTogetherAreAllOnTheDiskBeforeAnyRenameAndTheFolderIsSyncedOnce) {
    const std::string a = writable.write("a.csv", "old a");
    const std::string b = writable.write("b.csv", "old b");
    // A folder in the way of c's rename.
    const std::string c = writable.path() + "c.csv";
    // Writing a file inside makes c.csv itself a folder, so c's content can be written and synced
    // and only its rename fails.
    writable.write("c.csv/inner", "kept");
    // Makes a producer that holds its own copy of the text, so it does not depend on how long the
    // argument lives.
    auto writeText = [](const std::string& text) {
        return [text](const FileUtils::PieceWriter& write) {
            return write(reinterpret_cast<const unsigned char*>(text.data()), text.size());
        };
    };
    // Starts as false, so the test also fails when b's producer is never called.
    bool checkedOrder = false;
    // Counts entries whose name begins with the given name followed by .tmp; a reverse search
    // limited to position 0 is a test for a prefix.
    auto temporariesOf = [this](const std::string& name) {
        int count = 0;
        for (const auto& entry : std::filesystem::directory_iterator(writable.path()))
            if (entry.path().filename().string().rfind(name + ".tmp", 0) == 0) ++count;
        return count;
    };
    // The counters run on for the whole process, so only differences between two readings mean
    // anything.
    const FileUtils::SyncCount before = FileUtils::syncCount();
    engine::Log::clear();
    const std::vector<bool> replaced = files().replaceFiles(
        {{a, writeText("new a")},
         {b,
          [&](const FileUtils::PieceWriter& write) {
              // a's content is written and synced beside it, a itself not yet replaced.
              checkedOrder = writable.read("a.csv") == "old a" && temporariesOf("a.csv") == 1;
              return writeText("new b")(write);
          }},
         {c, writeText("new c")}});
    const FileUtils::SyncCount after = FileUtils::syncCount();
    EXPECT_TRUE(checkedOrder);
    // One result per file, in the order the files were given.
    EXPECT_EQ(replaced, (std::vector<bool>{true, true, false}));
    EXPECT_EQ(writable.read("a.csv"), "new a");
    EXPECT_EQ(writable.read("b.csv"), "new b");
    EXPECT_EQ(writable.read("c.csv/inner"), "kept");
    EXPECT_TRUE(engine::Log::contains("FileUtils: cannot replace " + c));
    EXPECT_EQ(temporariesOf("a.csv") + temporariesOf("b.csv") + temporariesOf("c.csv"), 0);
    // Three contents are synced, c's included, because its failure comes only at the rename. The
    // one folder they share is synced once, and two files count as replaced.
    EXPECT_EQ(after.files - before.files, 3u);
    EXPECT_EQ(after.folders - before.folders, 1u);
    EXPECT_EQ(after.replaced - before.replaced, 2u);

    // One file alone: its sync and its folder's. Files in two folders: each folder once.
    files().writeStringToFile("again", a);
    const FileUtils::SyncCount single = FileUtils::syncCount();
    EXPECT_EQ(single.files - after.files, 1u);
    EXPECT_EQ(single.folders - after.folders, 1u);
    const std::string deeper = writable.write("Sound/d.csv", "old d");
    // The two files in the writable folder are not next to each other in the list, yet their
    // folder is synced once, which with Sound/ makes 2.
    files().replaceFiles({{a, writeText("1")}, {deeper, writeText("2")}, {b, writeText("3")}});
    EXPECT_EQ(FileUtils::syncCount().folders - single.folders, 2u);
    EXPECT_EQ(writable.read("Sound/d.csv"), "2");
}

// A producer that gives up, or a folder that does not exist, leaves its file as it was.
TEST_F(FileUtilsTest, AFileOfASaveThatCannotBeWrittenKeepsItsOldContent) {
    const std::string a = writable.write("a.csv", "old a");
    const std::string b = writable.write("b.csv", "old b");
    const std::vector<bool> replaced = files().replaceFiles(
        {{a, [](const FileUtils::PieceWriter&) { return false; }},
         {writable.path() + "missing/x.csv", [](const FileUtils::PieceWriter& write) { return write(nullptr, 0); }},
         {b, [](const FileUtils::PieceWriter& write) { return write(reinterpret_cast<const unsigned char*>("new b"), 5); }}});
    EXPECT_EQ(replaced, (std::vector<bool>{false, false, true}));
    EXPECT_EQ(writable.read("a.csv"), "old a");
    EXPECT_EQ(writable.read("b.csv"), "new b");
    // The missing folder is not created on the way.
    EXPECT_FALSE(std::filesystem::exists(writable.path() + "missing"));
}

TEST_F(FileUtilsTest, ABoundedReadTellsAbsentUnreadableAndTooLargeApart) {
    // Starts with content, to show that an outcome without data empties the text instead of
    // leaving the old one.
    std::string text = "left over";
    using Read = FileUtils::BoundedRead;
    EXPECT_EQ(files().readFileUpTo(writable.path() + "none", 10, text), Read::ABSENT);
    EXPECT_EQ(text, "");
    const std::string ten = writable.write("ten", "0123456789");
    // The limit is inclusive: 10 bytes fit a limit of 10 and are too many for 9, and then no
    // partial text is given.
    EXPECT_EQ(files().readFileUpTo(ten, 10, text), Read::READ);
    EXPECT_EQ(text, "0123456789");
    EXPECT_EQ(files().readFileUpTo(ten, 9, text), Read::TOO_LARGE);
    EXPECT_EQ(text, "");
    writable.write("folder/inner", "x");
    EXPECT_EQ(files().readFileUpTo(writable.path() + "folder", 10, text), Read::UNREADABLE);
}

TEST_F(FileUtilsTest, KeptAsideCopiesTakeTheFirstFreeNumber) {
    const std::string file = writable.path() + "T.csv";
    std::string problem;
    for (int n = 1; n <= 3; ++n) {
        // Written anew in each round, because keeping the file aside moves it away. Round 2 finds
        // number 1 taken and uses 2.
        writable.write("T.csv", std::to_string(n));
        EXPECT_EQ(files().keepAside(file, "damaged", problem), file + ".damaged-" + std::to_string(n));
    }
    EXPECT_EQ(writable.read("T.csv.damaged-2"), "2");
    // Only tells the name that would come next; numbers 1 to 3 are taken.
    EXPECT_EQ(files().asideName(file, "damaged"), file + ".damaged-4");
    // The third round moved the file away, so there is nothing left to keep: the name is empty and
    // the reason is in the last argument.
    EXPECT_EQ(files().keepAside(file, "damaged", problem), "");
    EXPECT_FALSE(problem.empty());
}
