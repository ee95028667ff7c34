// Remembered lookups: a name resolved (or missed) once is answered from memory, and every way a
// searched folder's files or the search order change makes the concerned names resolve afresh.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zip.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/AppSettings.h"
#include "app/DownloadManager.h"
#include "data/TimeManager.h"
#include "engine/base/Log.h"
#include "engine/base/TaskQueue.h"
#include "engine/io/FileUtils.h"
#include "engine/io/UserDefault.h"
#include "engine/network/HttpClient.h"
#include "support/TempDir.h"

using engine::FileUtils;
using testsupport::TempDir;
namespace fs = std::filesystem;

namespace {

// Drops the two process-wide objects around each test, so a lookup remembered by one test can't
// answer a name in the next. Tests put files in place through root or plain streams when FileUtils
// must not notice, and through files() when it must.
class FileLookupTest : public ::testing::Test {
protected:
    // The old instance goes first, because files() then makes a new one with nothing remembered.
    // The root is set before the relative search paths, which are meant to lie below it. The
    // folders themselves are made last, before the first lookup.
    void SetUp() override {
        FileUtils::destroyInstance();
        engine::UserDefault::destroyInstance();
        files().setResourceRoot(root.path());
        files().setWritablePath(writable.path());
        files().addSearchPath("res/A");
        files().addSearchPath("res/B");
        fs::create_directories(root.path() + "res/A");
        fs::create_directories(root.path() + "res/B");
    }
    void TearDown() override {
        engine::UserDefault::destroyInstance();
        FileUtils::destroyInstance();
    }
    // Asks for the instance on each call instead of keeping a reference, since the table test
    // destroys and remakes FileUtils between its rows and a kept reference would be left dangling.
    static FileUtils& files() { return FileUtils::getInstance(); }

public:
    // The two searched folders, A before B.
    std::string folderA() const { return root.path() + "res/A/"; }
    // Ends in a slash, like the path of a TempDir, so a file name can be appended directly. These
    // helpers are public because the change functions reach them through a FileLookupTest
    // reference, which protected access from a derived test body would not allow.
    std::string folderB() const { return root.path() + "res/B/"; }

    // Two separate folders: the writable one is not searched unless a test adds it or points it
    // into a searched folder.
    TempDir root;
    TempDir writable;
};

}  // namespace

// Each change is made after the name was looked up (and so remembered); the next lookup must
// see it. The files are changed through FileUtils, as the engine and the game change them.
TEST_F(FileLookupTest, ChangesInASearchedFolderAreSeenByTheNextLookup) {
    // One row of the table. Both paths are relative to the root, and the name that is looked up is
    // cut out of the expected path, so a row can't ask for one name and expect another. The
    // optional step comes last with an empty default, so that most rows can leave it out.
    struct Case {
        std::string name;
        std::string before;  // where the name resolves first, relative to the root ("" for a miss)
        std::function<void(FileLookupTest&)> change;
        std::string after;
        std::function<void(FileLookupTest&)> prepare = {};  // before the first lookup
    };
    const std::vector<Case> cases = {
        {"written as text after a miss", "", [](FileLookupTest& t) { files().writeStringToFile("x", t.folderB() + "new.png"); },
         "res/B/new.png"},
        {"written as bytes after a miss", "",
         [](FileLookupTest& t) { files().writeDataToFile({1, 2, 3}, t.folderA() + "new.png"); }, "res/A/new.png"},
        {"written in pieces into a subfolder after a miss", "",
         [](FileLookupTest& t) {
             // The subfolder has to exist before the write, which does not create missing parents.
             // The missed name here is Images/new.png, so a change below a searched folder must
             // reach names that contain a folder part.
             files().createDirectory(t.folderA() + "Images");
             // The producer gets a writer to call for each piece and hands its result back, so a
             // failed piece fails the write.
             files().writeStreamToFile(t.folderA() + "Images/new.png", [](const FileUtils::PieceWriter& write) {
                 return write(reinterpret_cast<const unsigned char*>("ab"), 2);
             });
         },
         "res/A/Images/new.png"},
        {"written into an earlier folder than the one it was found in", "res/B/new.png",
         [](FileLookupTest& t) { files().writeStringToFile("x", t.folderA() + "new.png"); }, "res/A/new.png"},
        {"removed from the folder it was found in", "res/A/new.png",
         [](FileLookupTest& t) { files().removeFile(t.folderA() + "new.png"); }, "res/B/new.png"},
        {"renamed away", "res/A/new.png",
         [](FileLookupTest& t) { files().renameFile(t.folderA() + "new.png", t.folderA() + "old.png"); }, "res/B/new.png"},
        {"renamed into place", "",
         [](FileLookupTest& t) {
             // The stream is a temporary that closes at the end of this statement, so the content
             // is on its way to the file before the rename. Made without FileUtils, it leaves the
             // rename as the one change FileUtils can notice.
             std::ofstream(t.folderB() + "elsewhere.png") << "x";
             files().renameFile(t.folderB() + "elsewhere.png", t.folderB() + "new.png");
         },
         "res/B/new.png"},
        {"its folder renamed into place", "",
         [](FileLookupTest& t) {
             // Only the folder is named in the rename, not the file inside it. The remembered miss
             // for Images/new.png therefore has to be dropped because it lies below the renamed
             // folder.
             fs::create_directories(t.root.path() + "staged");
             std::ofstream(t.root.path() + "staged/new.png") << "x";
             files().renameFile(t.root.path() + "staged", t.folderA() + "Images");
         },
         "res/A/Images/new.png"},
        {"the store's file written into a searched folder by a flush", "",
         [](FileLookupTest&) {
             // The store is first asked for here, after the row's preparation has made folder B
             // the writable folder, so its file lands in a searched folder. The value gives the
             // flush something to write.
             engine::UserDefault::getInstance().setIntegerForKey("k", 1);
             engine::UserDefault::getInstance().flush();
         },
         std::string("res/B/") + engine::UserDefault::FILE_NAME, [](FileLookupTest& t) { files().setWritablePath(t.folderB()); }},
        {"changed by other means, then noted", "",
         [](FileLookupTest& t) {
             // The stream bypasses FileUtils, so without the note that follows the remembered miss
             // would still be the answer.
             std::ofstream(t.folderB() + "new.png") << "x";
             files().noteFileChanged(t.folderB() + "new.png");
         },
         "res/B/new.png"},
        {"a folder changed by other means, then noted", "",
         [](FileLookupTest& t) {
             fs::create_directories(t.folderA() + "Images");
             std::ofstream(t.folderA() + "Images/new.png") << "x";
             // Given as a name relative to the root and with a trailing slash, in contrast to the
             // full path of the row before. Noting the folder has to cover the file inside it.
             files().noteFileChanged("res/A/Images/");
         },
         "res/A/Images/new.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All rows run in one test, and most use new.png, so files and remembered answers of the
        // previous row would decide the next. Folders are emptied and both objects remade,
        // repeating the fixture's own set-up.
        fs::remove_all(folderA());
        fs::remove_all(folderB());
        fs::create_directories(folderA());
        fs::create_directories(folderB());
        engine::UserDefault::destroyInstance();
        FileUtils::destroyInstance();
        files().setResourceRoot(root.path());
        files().setWritablePath(writable.path());
        files().addSearchPath("res/A");
        files().addSearchPath("res/B");
        if (c.prepare) c.prepare(*this);
        // Skips the searched folder's part of the path. In res/A/Images/new.png the search from
        // index 4 finds the slash at 5, and the rest from 6 is Images/new.png.
        std::string name = c.after.substr(c.after.find('/', 4) + 1);
        if (!c.before.empty()) {
            root.write(c.before, "before");
            // Leaves a second copy in B when the first one is in A, so that removing or renaming
            // A's file has something to fall back to. When the row starts in B, that file is
            // already the one in B.
            if (c.before != "res/B/" + name) root.write("res/B/" + name, "fallback");
        }
        // A miss is answered with an empty string, not with the root alone.
        const std::string expectedBefore = c.before.empty() ? "" : root.path() + c.before;
        ASSERT_EQ(files().fullPathForFilename(name), expectedBefore);
        // Asked twice: the second answer comes from memory.
        ASSERT_EQ(files().fullPathForFilename(name), expectedBefore);
        // Runs only after both lookups above have given the old answer, so a wrong result below
        // comes from memory that was not dropped.
        c.change(*this);
        EXPECT_EQ(files().fullPathForFilename(name), root.path() + c.after);
        EXPECT_EQ(files().isFileExist(name), true);
    }
}

// Goes through adding a path at the end, adding one in front, replacing the list and changing the
// root. The first three lookups leave a hit in B, a miss and a hit in the root itself to be
// remembered.
TEST_F(FileLookupTest, ASearchPathChangeResolvesAfresh) {
    root.write("res/B/shared.png", "B");
    root.write("res/C/only-c.png", "C");
    root.write("top.png", "root");
    ASSERT_EQ(files().fullPathForFilename("shared.png"), folderB() + "shared.png");
    ASSERT_EQ(files().fullPathForFilename("only-c.png"), "");
    ASSERT_EQ(files().fullPathForFilename("top.png"), root.path() + "top.png");

    files().addSearchPath("res/C");
    EXPECT_EQ(files().fullPathForFilename("only-c.png"), root.path() + "res/C/only-c.png");

    // Written without FileUtils, so shared.png would still be answered from B. Putting C in front
    // has to drop that answer, although C was in the list already.
    root.write("res/C/shared.png", "C");
    files().addSearchPath("res/C", true);
    EXPECT_EQ(files().fullPathForFilename("shared.png"), root.path() + "res/C/shared.png");

    // With B and C gone from the list, both earlier hits must turn into misses while their files
    // are still on the disk.
    files().setSearchPaths({"res/A"});
    EXPECT_EQ(files().fullPathForFilename("shared.png"), "");
    EXPECT_EQ(files().fullPathForFilename("only-c.png"), "");

    TempDir otherRoot;
    otherRoot.write("res/A/shared.png", "other");
    // The root is changed before the path is given again, so that res/A is taken below the new
    // root. top.png exists only in the first root and must no longer be found.
    files().setResourceRoot(otherRoot.path());
    files().setSearchPaths({"res/A"});
    EXPECT_EQ(files().fullPathForFilename("shared.png"), otherRoot.path() + "res/A/shared.png");
    EXPECT_EQ(files().fullPathForFilename("top.png"), "");
    // The root alone changes where the root's own files come from.
    files().setResourceRoot(root.path());
    EXPECT_EQ(files().fullPathForFilename("top.png"), root.path() + "top.png");
}

// Passes the getter's result straight back to the setter, which matters if that result refers to
// the list being replaced. The full paths it holds must also not be put below the root a second
// time.
TEST_F(FileLookupTest, TheSearchPathsSetToThemselvesStayAsTheyWere) {
    root.write("res/B/shared.png", "B");
    const std::vector<std::string> before = files().getSearchPaths();
    ASSERT_FALSE(before.empty());
    files().setSearchPaths(files().getSearchPaths());
    EXPECT_EQ(files().getSearchPaths(), before);
    EXPECT_EQ(files().fullPathForFilename("shared.png"), folderB() + "shared.png");
}

// The first lookups miss, and a remembered miss would hide the file that is written next.
TEST_F(FileLookupTest, NamesWithDotPartsAndAbsoluteNamesAreAlwaysLookedUpAfresh) {
    ASSERT_EQ(files().fullPathForFilename("../B/new.png"), "");
    ASSERT_EQ(files().fullPathForFilename(folderB() + "new.png"), "");
    // Written behind FileUtils' back: only lookups that are not remembered can see it.
    std::ofstream(folderB() + "new.png") << "x";
    // The name is appended to folder A as it stands, and the dot part is kept in the answer
    // instead of being folded into B's path.
    EXPECT_EQ(files().fullPathForFilename("../B/new.png"), folderA() + "../B/new.png");
    EXPECT_EQ(files().fullPathForFilename(folderB() + "new.png"), folderB() + "new.png");
}

// Reads open absolute names directly: one that names a pipe gives nothing and does not wait.
TEST_F(FileLookupTest, APipeIsNoFile) {
    // Opening a pipe for reading normally blocks until something opens it for writing. Nothing
    // does so here, so a read that opened it in the plain way would hang the test instead of
    // failing it.
    const std::string pipe = folderA() + "pipe.png";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_EQ(files().fullPathForFilename("pipe.png"), "");
    EXPECT_EQ(files().fullPathForFilename(pipe), "");
    EXPECT_TRUE(files().getDataFromFile(pipe).empty());
    // A folder given as a file reads as empty data too.
    EXPECT_TRUE(files().getDataFromFile(folderA()).empty());
}

// The saved file has the same name as the remembered one on purpose: forgetting by bare file name
// would drop the answer, while comparing folders keeps it.
TEST_F(FileLookupTest, AWriteOutsideTheSearchedFoldersKeepsWhatIsRemembered) {
    root.write("res/A/kept.png", "x");
    ASSERT_EQ(files().fullPathForFilename("kept.png"), folderA() + "kept.png");
    ASSERT_TRUE(files().writeStringToFile("saved", writable.path() + "kept.png"));
    // Removed behind FileUtils' back: the remembered answer shows that nothing was forgotten.
    fs::remove(folderA() + "kept.png");
    // The path returned names a file that is gone by now, so it can only come from memory.
    EXPECT_EQ(files().fullPathForFilename("kept.png"), folderA() + "kept.png");
}

namespace {

// An archive with a folder and a file in it, as a pack brings them.
std::string archiveWith(const std::string& folder, const std::string& file, const std::string& content) {
    TempDir stage;
    const std::string path = stage.path() + "pack.zip";
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive) return "";
    zip_dir_add(archive, folder.c_str(), ZIP_FL_ENC_UTF_8);
    // With the last argument 0 the library does not take over the buffer, which must stay alive
    // until the archive is closed. The caller's content outlives this function, so that holds.
    zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
    // A successful add hands the source to the archive; after a failed one it still belongs to the
    // caller and has to be freed here.
    if (zip_file_add(archive, file.c_str(), source, ZIP_FL_ENC_UTF_8) < 0) zip_source_free(source);
    // Closing is what writes the archive to the disk. When it fails the handle stays open and has
    // to be discarded, and the empty result tells the caller.
    if (zip_close(archive) != 0) {
        zip_discard(archive);
        return "";
    }
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

}  // namespace

// The download manager's own unpacking, into a writable folder that is searched.
TEST_F(FileLookupTest, AFileUnpackedAfterAMissIsFound) {
    // Every pack present, so that the manager sends nothing.
    for (const char* marker : {"title.mp4", "ZCOOLQingKeHuangYou-Regular.ttf", "NanumBarunGothic.ttf",
                               "Sound/knife-throw1.mp3", "texture/ToolboxInput15 3.jpg", "ending_movie.mp4"}) {
        // One of these lies in Sound/, so that folder exists before the unpacking, while Extra/
        // does not. The test thus covers a file new in an old folder and one in a new folder.
        writable.write(marker, "x");
    }
    files().addSearchPath(writable.path(), true);
    TimeManager::getInstance();
    // Both misses are remembered here, before the manager unpacks anything.
    ASSERT_EQ(files().fullPathForFilename("Sound/fresh.mp3"), "");
    ASSERT_EQ(files().fullPathForFilename("Extra/fresh.png"), "");

    const std::string sound = archiveWith("Sound/", "Sound/fresh.mp3", "mp3");
    const std::string extra = archiveWith("Extra/", "Extra/fresh.png", "png");
    ASSERT_FALSE(sound.empty());
    DownloadManager* manager = DownloadManager::getInstance();
    ASSERT_NE(manager, nullptr);
    manager->unzip(reinterpret_cast<const unsigned char*>(sound.data()), sound.size());
    manager->unzip(reinterpret_cast<const unsigned char*>(extra.data()), extra.size());

    EXPECT_EQ(files().fullPathForFilename("Sound/fresh.mp3"), writable.path() + "Sound/fresh.mp3");
    EXPECT_EQ(files().getStringFromFile("Sound/fresh.mp3"), "mp3");
    // A folder the pack made counts too.
    EXPECT_EQ(files().getStringFromFile("Extra/fresh.png"), "png");

    // The fixture resets only the store and FileUtils, so the further process-wide objects this
    // test brought to life are ended here, before its folders go away.
    DownloadManager::destroyInstance();
    engine::HttpClient::destroyInstance();
    engine::TaskQueue::getInstance().clear();
    AppSettings::destroyInstance();
    TimeManager::destroyInstance();
}
