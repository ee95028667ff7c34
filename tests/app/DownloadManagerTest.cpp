/*
 * Drives DownloadManager against a local HTTP or HTTPS server, or hands it archive bytes directly,
 * and judges it by the paths requested, the tree left in a temporary writable folder and the log
 * lines. Addresses and limits reach it through a settings file in that folder, so the writable
 * path, that file, the marker files and the device language have to be set before the manager's
 * first getInstance() starts the requests. Tests that wait for an answer pump the task queue until
 * a condition holds. The managers are singletons, so resetManagers() separates one run from the
 * next.
 */
#include <gtest/gtest.h>
#include <zip.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <thread>

#include "app/AppSettings.h"
#include "app/DownloadManager.h"
#include "data/TimeManager.h"
#include "engine/base/Log.h"
#include "engine/base/TaskQueue.h"
#include "engine/io/FileUtils.h"
#include "engine/network/Network.h"
#include "engine/platform/Device.h"
#include "support/CraftedZip.h"
#include "support/LocalHttpServer.h"
#include "support/TempDir.h"
#include "support/TlsServer.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// A pack whose file is present in the writable folder is not requested, so tests write these names
// to silence the packs they are not about. The order is shared with kPaths and with the settings
// keys in useServerAddresses: index 1 is the Chinese font file, "/zh" and "chineseFont".
// Reordering one list alone would point packs at the wrong address.
const char* const kMarkers[] = {"title.mp4",          "ZCOOLQingKeHuangYou-Regular.ttf", "NanumBarunGothic.ttf",
                                "Sound/knife-throw1.mp3", "texture/ToolboxInput15 3.jpg", "ending_movie.mp4"};
const char* const kPaths[] = {"/title", "/zh", "/ko", "/sound", "/band", "/ending"};

// Runs the frame's task queue until the condition holds or ten seconds have passed.
bool pumpUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (;;) {
        TaskQueue::getInstance().runPending();
        if (done()) return true;
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::yield();
    }
}

// A missing file reads as an empty string, so comparing with non-empty text also proves that the
// file exists. Binary mode keeps the bytes of an archive unchanged.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every file and folder below root, relative, folders ending with '/'.
std::set<std::string> listTree(const std::string& root) {
    std::set<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        std::string relative = entry.path().lexically_relative(root).string();
        // is_directory() follows a symbolic link but the iterator does not descend into one, so a
        // link to a folder is listed as "link/" without its contents.
        if (entry.is_directory()) relative += '/';
        found.insert(relative);
    }
    return found;
}

// The trailing '/' alone tells a folder from a file, and both zip writers look at name.back(), so
// a name must not be empty.
struct Entry {
    std::string name;     // ending with '/' for a folder
    std::string content;  // files only
};

// An archive written by the zip tool, entries in the given order.
std::string zipTool(const std::vector<Entry>& entries) {
    testsupport::TempDir stage;
    std::string list;
    for (const Entry& entry : entries) {
        if (entry.name.back() == '/') {
            fs::create_directories(stage.path() + entry.name);
        } else {
            stage.write(entry.name, entry.content);
        }
        list += " '" + entry.name + "'";
    }
    // Changing into the stage folder first makes the stored names relative. With -0 the contents
    // are stored uncompressed, so an archive is larger than its contents, which the body limit
    // test relies on.
    const std::string command = "cd '" + stage.path() + "' && zip -q -X -0 out.zip" + list;
    if (std::system(command.c_str()) != 0) return "";
    return readFile(stage.path() + "out.zip");
}

// An archive written by libzip, which keeps names the zip tool would clean up.
std::string zipRaw(const std::vector<Entry>& entries) {
    testsupport::TempDir stage;
    const std::string path = stage.path() + "raw.zip";
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive) return "";
    for (const Entry& entry : entries) {
        if (entry.name.back() == '/') {
            zip_dir_add(archive, entry.name.c_str(), ZIP_FL_ENC_RAW);
            continue;
        }
        // The last argument 0 leaves the buffer with the caller. libzip reads it only in
        // zip_close(), so the entries have to stay alive and unchanged until then.
        zip_source_t* source = zip_source_buffer(archive, entry.content.data(), entry.content.size(), 0);
        // A successful add hands the source over to the archive; after a refused one, such as a
        // duplicate name, it is still ours to free, and the remaining entries go in without it.
        if (zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_RAW) < 0) zip_source_free(source);
    }
    if (zip_close(archive) != 0) {
        zip_discard(archive);
        return "";
    }
    return readFile(path);
}

// Unpacks without naming a pack, so the limits on where a particular pack may write do not come
// into play. The work is done when the call returns; callers check files and log with no pumping.
void unzipBytes(const std::string& bytes) {
    DownloadManager* manager = DownloadManager::getInstance();
    manager->unzip(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}

// Points every pack at the server, through the writable folder's settings file.
void useServerAddresses(const LocalHttpServer& server, const testsupport::TempDir& writable,
                        const std::string& caFile = "") {
    const char* keys[] = {"titleMovie", "chineseFont", "koreanFont", "sound", "bandPictures", "endingMovie"};
    std::string json = "{\"download\": {";
    for (size_t i = 0; i < 6; ++i) {
        json += std::string(i ? ", " : "") + "\"" + keys[i] + "\": \"" + server.url(kPaths[i]) + "\"";
    }
    json += "}, \"http\": {\"caFile\": \"" + caFile + "\"}}";
    writable.write(AppSettings::FILE_NAME, json);
}

// Starts the manager, then waits for one request of our own: the client works in order, so
// once that answer is in, every request the start sent has been served.
std::vector<std::string> startAndCollectRequests(const LocalHttpServer& server) {
    // Creating the instance is what sends the requests, so an instance left over from an earlier
    // run would leave the result without them.
    DownloadManager::getInstance();
    bool answered = false;
    auto* probe = new HttpRequest();
    probe->setUrl(server.url("/probe"));
    probe->setResponseCallback([&answered](HttpClient*, HttpResponse*) { answered = true; });
    HttpClient::getInstance()->send(probe);
    probe->releaseRef();
    EXPECT_TRUE(pumpUntil([&] { return answered; }));
    std::vector<std::string> paths = server.requestedPaths();
    paths.erase(std::remove(paths.begin(), paths.end(), "/probe"), paths.end());
    return paths;
}

// The order matters: the client goes first so that no new answers are queued, the tasks already
// waiting are cleared next, and only then is the manager destroyed that such tasks could reach.
// Dropping AppSettings makes the next use read the settings file again.
void resetManagers() {
    HttpClient::destroyInstance();
    TaskQueue::getInstance().clear();
    DownloadManager::destroyInstance();
    AppSettings::destroyInstance();
}

// Gives each test empty resource and writable folders and its own server, so a marker file exists
// only if the test wrote it. Paths from TempDir end with '/', which is why names are appended to
// them directly.
class DownloadManagerTest : public testing::Test {
protected:
    void SetUp() override {
        resetManagers();
        Device::reset();
        FileUtils::getInstance().setResourceRoot(_resources.path());
        FileUtils::getInstance().setWritablePath(_writable.path());
        ASSERT_TRUE(_server.isRunning());
        // Created up front so that its own start-up lines do not land between the unpack lines.
        TimeManager::getInstance();
        Log::clear();
    }
    void TearDown() override {
        resetManagers();
        TimeManager::destroyInstance();
        Device::reset();
        FileUtils::destroyInstance();
    }

    // The tree of the writable folder, without the settings file the test put there.
    std::set<std::string> writtenFiles() {
        std::set<std::string> tree = listTree(_writable.path());
        tree.erase(AppSettings::FILE_NAME);
        return tree;
    }

    // Serves the body at path, starts the manager with every pack pointed at the server and
    // waits for the answers of all packs (404 for those not routed).
    void downloadOnce(const std::string& caFile = "") {
        // Routes have to be registered before this call. It returns once the answers are served;
        // unpacking may still be pending, so the caller waits for the log lines it expects.
        useServerAddresses(_server, _writable, caFile);
        startAndCollectRequests(_server);
    }

    testsupport::TempDir _resources;
    testsupport::TempDir _writable;
    LocalHttpServer _server;
};

// The title, sound, band and ending packs are wanted in each language listed; the Chinese and
// Korean fonts only in their own. A present marker removes just its own request: Chinese starts
// from /title, /zh, /sound, /band, /ending, and with the title and band files there, /zh, /sound,
// /ending remain.
TEST_F(DownloadManagerTest, RequestsMissingPacksInTableOrderByDeviceLanguage) {
    struct Case {
        const char* label;
        LanguageType language;
        std::vector<std::string> present;
        std::vector<std::string> expected;
    };
    const std::vector<std::string> all(std::begin(kMarkers), std::end(kMarkers));
    const std::vector<Case> cases = {
        {"Japanese", LanguageType::JAPANESE, {}, {"/title", "/sound", "/band", "/ending"}},
        {"English", LanguageType::ENGLISH, {}, {"/title", "/sound", "/band", "/ending"}},
        {"Arabic", LanguageType::ARABIC, {}, {"/title", "/sound", "/band", "/ending"}},
        {"Chinese", LanguageType::CHINESE, {}, {"/title", "/zh", "/sound", "/band", "/ending"}},
        {"Korean", LanguageType::KOREAN, {}, {"/title", "/ko", "/sound", "/band", "/ending"}},
        {"Chinese, title and band present",
         LanguageType::CHINESE,
         {"title.mp4", "texture/ToolboxInput15 3.jpg"},
         {"/zh", "/sound", "/ending"}},
        {"Korean, font present", LanguageType::KOREAN, {"NanumBarunGothic.ttf"}, {"/title", "/sound", "/band", "/ending"}},
        {"Chinese, all present", LanguageType::CHINESE, all, {}},
        {"Korean, all present", LanguageType::KOREAN, all, {}},
        {"English, all present", LanguageType::ENGLISH, all, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        testsupport::TempDir writable;
        LocalHttpServer server;
        ASSERT_TRUE(server.isRunning());
        FileUtils::getInstance().setWritablePath(writable.path());
        for (const std::string& file : c.present) writable.write(file, "present");
        useServerAddresses(server, writable);
        Device::setLanguage(c.language);
        EXPECT_EQ(startAndCollectRequests(server), c.expected);
        // Inside the loop, so that the next case creates a new manager, which then looks at the
        // new folder, settings and language.
        resetManagers();
    }
}

TEST_F(DownloadManagerTest, GoodArchiveUnpacksFoldersAndFilesWithTheirLogLines) {
    // The marker comes first in the archive; it is still written after the other file.
    _server.route("/sound", "200 OK",
                  zipTool({{"Sound/", ""}, {"Sound/knife-throw1.mp3", "knife"}, {"Sound/bgm.mp3", "music"}}));
    ASSERT_FALSE(zipTool({{"a.txt", "x"}}).empty()) << "the zip tool is needed";
    downloadOnce();
    ASSERT_TRUE(pumpUntil([] { return Log::count("filename ") == 2; }));

    EXPECT_EQ(readFile(_writable.path() + "Sound/knife-throw1.mp3"), "knife");
    EXPECT_EQ(readFile(_writable.path() + "Sound/bgm.mp3"), "music");
    EXPECT_EQ(writtenFiles(), (std::set<std::string>{"Sound/", "Sound/knife-throw1.mp3", "Sound/bgm.mp3"}));

    const std::vector<std::string> lines = Log::lines();
    const auto folder = std::find(lines.begin(), lines.end(), "CREATE FOLDER:" + _writable.path() + "Sound/");
    ASSERT_NE(folder, lines.end());
    const auto first = std::find(folder, lines.end(), "filename Sound/bgm.mp3");
    ASSERT_NE(first, lines.end());
    // Four lines follow one another: first[0] names bgm.mp3, first[1] is its time, first[2] names
    // the marker and first[3] is its time. The check keeps these indexes inside the log.
    ASSERT_LT(first + 3, lines.end());
    EXPECT_EQ(first[2], "filename Sound/knife-throw1.mp3");
    // Each file line is followed by the local time, "YYYY/MM/DD hh:mm:ss".
    for (const std::string& time : {first[1], first[3]}) {
        EXPECT_EQ(time.size(), 19u) << time;
        // Counted from 0 in the pattern above, position 4 is the first slash and position 13 the
        // first colon; the whole is 19 characters long.
        EXPECT_EQ(time[4], '/') << time;
        EXPECT_EQ(time[13], ':') << time;
    }
    // The packs the server does not have are 404s: address, then the error line.
    for (const char* path : {"/title", "/band", "/ending"}) {
        const auto address = std::find(lines.begin(), lines.end(), _server.url(path));
        ASSERT_NE(address, lines.end()) << path;
        ASSERT_LT(address + 1, lines.end());
        EXPECT_EQ(address[1], "ダウンロードエラー1");
    }
}

TEST_F(DownloadManagerTest, FailedAnswersWriteNothing) {
    // With all markers present the manager requests nothing at its start, so the log and the
    // folder show only the downloads made below.
    for (const char* marker : kMarkers) _writable.write(marker, "present");
    const std::set<std::string> before = writtenFiles();
    _server.route("/empty", "200 OK", "");
    _server.route("/garbage", "200 OK", "this is not an archive, only text that goes on for a while");
    int refusedPort = 0;
    {
        // A port that was just free and has no listener.
        int fd = socket(AF_INET, SOCK_STREAM, 0);
        // The port stays 0 in the zeroed address, which lets the system pick a free one;
        // getsockname() then tells which, and closing the socket leaves it without a listener.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
        refusedPort = ntohs(address.sin_port);
        close(fd);
    }
    struct Case {
        const char* label;
        std::string address;
        // Consecutive lines, each the start of a line; "" matches any non-empty line.
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {"404", _server.url("/missing"), {_server.url("/missing"), "ダウンロードエラー1"}},
        {"500", _server.url("/broken"), {_server.url("/broken"), "ダウンロードエラー1"}},
        {"refused", "http://127.0.0.1:" + std::to_string(refusedPort) + "/sound", {"ダウンロードエラー2", ""}},
        {"empty body", _server.url("/empty"), {"unzip: empty body; nothing written"}},
        {"not an archive", _server.url("/garbage"), {"unzip: not a readable archive"}},
    };
    DownloadManager* manager = DownloadManager::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Log::clear();
        manager->download(c.address);
        const std::string& first = c.lines.front();
        ASSERT_TRUE(pumpUntil([&] { return Log::contains(first); })) << testing::PrintToString(Log::lines());
        const std::vector<std::string> lines = Log::lines();
        auto at = std::find_if(lines.begin(), lines.end(), [&](const std::string& line) { return line.rfind(first, 0) == 0; });
        ASSERT_LE(at + static_cast<long>(c.lines.size()), lines.end()) << testing::PrintToString(lines);
        for (const std::string& expected : c.lines) {
            if (expected.empty()) {
                EXPECT_FALSE(at->empty());
            } else {
                EXPECT_EQ(at->rfind(expected, 0), 0u) << *at;
            }
            ++at;
        }
        EXPECT_EQ(writtenFiles(), before);
        EXPECT_EQ(Log::count("filename "), 0u);
    }
}

TEST_F(DownloadManagerTest, UnsafeEntryNamesAreSkippedTheRestIsWrittenButNotTheMarker) {
    testsupport::TempDir outside;
    // A name without any ".." can still lead out of the folder through a link: link/evil.txt would
    // land in outside, which is checked to be empty at the end.
    fs::create_directory_symlink(outside.path(), _writable.path() + "link");
    // Two of the names climb to the same place: ok/../../up.txt enters ok, returns to the root and
    // goes one above it, where ../escape.txt goes directly. The others use an absolute path, a
    // backslash, a drive letter, a link and a bare parent folder.
    const std::vector<std::string> hostile = {"../escape.txt", "/abs.txt",         "a\\b.txt",     "C:x.txt",
                                              "c:/win.txt",    "ok/../../up.txt", "link/evil.txt", "../"};
    std::vector<Entry> entries = {{"ok/", ""}, {"ok/fine.txt", "fine"}};
    for (const std::string& name : hostile) entries.push_back({name, name.back() == '/' ? "" : "bad"});
    entries.push_back({"title.mp4", "movie"});
    const std::string archive = zipRaw(entries);
    ASSERT_FALSE(archive.empty());

    unzipBytes(archive);

    for (const std::string& name : hostile) {
        const std::vector<std::string> lines = Log::lines();
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "unzip: skipped unsafe entry name " + name), 1) << name;
    }
    EXPECT_EQ(readFile(_writable.path() + "ok/fine.txt"), "fine");
    // The pack did not arrive whole, so it must be fetched again at the next start.
    EXPECT_EQ(writtenFiles(), (std::set<std::string>{"ok/", "ok/fine.txt", "link/"}));
    // A skipped unsafe name counts as a failed entry, so title.mp4 is held back although its own
    // data is good.
    EXPECT_EQ(Log::count("unzip: title.mp4 not written because another entry failed"), 1u);
    EXPECT_TRUE(fs::is_empty(outside.path()));
    // The path ends with '/', so the first parent_path() only removes that slash and the second
    // reaches the folder above: "/tmp/x/" gives "/tmp/x", then "/tmp".
    const fs::path parent = fs::path(_writable.path()).parent_path().parent_path();
    EXPECT_FALSE(fs::exists(parent / "escape.txt"));
    EXPECT_FALSE(fs::exists(parent / "up.txt"));
}

TEST_F(DownloadManagerTest, MarkerIsWithheldWhenAnotherEntryFails) {
    struct Case {
        const char* label;
        std::vector<Entry> entries;
        std::set<std::string> written;
    };
    const std::vector<Case> cases = {
        // "Music/" is neither in the archive nor on disk, so its file cannot be created.
        {"missing folder",
         {{"Sound/", ""}, {"Sound/knife-throw1.mp3", "k"}, {"Sound/a.mp3", "a"}, {"Music/b.mp3", "b"}},
         {"Sound/", "Sound/a.mp3"}},
        // A file entry whose name is already taken by a folder cannot replace it.
        {"name taken by a folder",
         {{"texture/", ""}, {"texture/ToolboxInput15 3.jpg", "band"}, {"texture/top/", ""}, {"texture/top", "t"},
          {"texture/low.jpg", "low"}},
         {"texture/", "texture/top/", "texture/low.jpg"}},
        // A folder entry whose name is already taken by a file cannot be made.
        {"folder name taken by a file",
         {{"cover", "c"}, {"cover/", ""}, {"a.txt", "a"}, {"title.mp4", "movie"}},
         {"cover", "a.txt"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        testsupport::TempDir writable;
        FileUtils::getInstance().setWritablePath(writable.path());
        Log::clear();
        unzipBytes(zipRaw(c.entries));
        EXPECT_EQ(listTree(writable.path()), c.written);
        EXPECT_EQ(Log::count("because another entry failed"), 1u);
    }
}

TEST_F(DownloadManagerTest, ArchiveReplacesExistingFilesWithoutLeftovers) {
    _writable.write("Sound/knife-throw1.mp3", "old marker");
    // The new content is 5 characters long; writing it over this text without cutting the file
    // would leave the old tail behind.
    _writable.write("Sound/a.mp3", "old a, longer than the new content");
    unzipBytes(zipTool({{"Sound/", ""}, {"Sound/a.mp3", "new a"}, {"Sound/knife-throw1.mp3", "new marker"}}));
    // The folder was there already: nothing was created, so no folder line.
    EXPECT_EQ(Log::count("CREATE FOLDER:"), 0u);
    EXPECT_EQ(readFile(_writable.path() + "Sound/a.mp3"), "new a");
    EXPECT_EQ(readFile(_writable.path() + "Sound/knife-throw1.mp3"), "new marker");
    EXPECT_EQ(writtenFiles(), (std::set<std::string>{"Sound/", "Sound/a.mp3", "Sound/knife-throw1.mp3"}));
}

// An HTTPS server whose certificate comes from a CA the test makes.
class DownloadHttpsTest : public DownloadManagerTest {
protected:
    // The folder with the certificates and the archive, and the server using it, are made once and
    // shared by the suite's tests; the plain HTTP server, folders and managers of the base class
    // are still new for each test. SetUp() leaves only the sound pack missing, so it is the one
    // request made.
    static void SetUpTestSuite() {
        s_folder = new testsupport::TempDir();
        s_folder->write("sound.zip", zipTool({{"Sound/", ""}, {"Sound/knife-throw1.mp3", "secure"}}));
        // On failure s_server stays null and s_error says why; SetUp() asserts on that text, which
        // ends the test before useSound() can use the pointer.
        if (!TlsServer::makeCertificates(s_folder->path(), &s_error)) return;
        s_server = new TlsServer();
        s_server->start(s_folder->path(), "server.pem", "server.key", &s_error);
    }
    static void TearDownTestSuite() {
        delete s_server;
        delete s_folder;
        s_server = nullptr;
        s_folder = nullptr;
    }
    void SetUp() override {
        DownloadManagerTest::SetUp();
        ASSERT_TRUE(s_error.empty()) << s_error;
        for (const char* marker : kMarkers) {
            if (std::string(marker) != "Sound/knife-throw1.mp3") _writable.write(marker, "present");
        }
    }
    void useSound(const std::string& caFile) {
        _writable.write(AppSettings::FILE_NAME, "{\"download\": {\"sound\": \"" + s_server->url("/sound.zip") +
                                                    "\"}, \"http\": {\"caFile\": \"" + caFile + "\"}}");
    }

    static inline testsupport::TempDir* s_folder = nullptr;
    static inline TlsServer* s_server = nullptr;
    static inline std::string s_error;
};

// The test's own CA is named nowhere in the settings, so the handshake fails and is logged with
// the same line as a refused connection, not as an HTTP status error.
TEST_F(DownloadHttpsTest, UntrustedCertificateIsAFailure) {
    useSound("");
    DownloadManager::getInstance();
    ASSERT_TRUE(pumpUntil([] { return Log::contains("ダウンロードエラー2"); }));
    EXPECT_FALSE(fs::exists(_writable.path() + "Sound"));
}

TEST_F(DownloadHttpsTest, TrustedCertificateFromTheSettingsUnpacks) {
    useSound(s_folder->path() + "ca.pem");
    DownloadManager::getInstance();
    ASSERT_TRUE(pumpUntil([] { return Log::contains("filename Sound/knife-throw1.mp3"); }))
        << testing::PrintToString(Log::lines());
    EXPECT_EQ(readFile(_writable.path() + "Sound/knife-throw1.mp3"), "secure");
}

TEST_F(DownloadManagerTest, APackOverTheSizeLimitWritesNothing) {
    // The contents add up to 600 + 400 = 1000 bytes, the figure the limits below are set around:
    // 999 refuses the archive and 1000 still lets it through, so the limit itself is allowed.
    const std::string sound = zipTool({{"Sound/", ""}, {"Sound/knife-throw1.mp3", std::string(600, 'k')},
                                       {"Sound/a.mp3", std::string(400, 'a')}});
    ASSERT_FALSE(sound.empty()) << "the zip tool is needed";
    struct Case {
        const char* label;
        std::string archive;
        long limit;  // 0: the shipped limit
        bool written;
    };
    const std::vector<Case> cases = {
        // A few hundred bytes whose entries claim nearly 4 GB each.
        {"claims 4 GB", testsupport::withClaimedSize(sound, 0xfffffffeu), 0, false},
        {"one byte over", sound, 999, false},
        {"exactly the limit", sound, 1000, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        testsupport::TempDir writable;
        FileUtils::getInstance().setWritablePath(writable.path());
        if (c.limit > 0) {
            writable.write(AppSettings::FILE_NAME, "{\"download\": {\"maxPackBytes\": " + std::to_string(c.limit) + "}}");
        }
        // Makes the new limit take effect. The manager itself lives on from case to case, so it
        // has to look the limit up at each unpacking rather than keep it from its creation.
        AppSettings::destroyInstance();
        Log::clear();
        unzipBytes(c.archive);
        std::set<std::string> tree = listTree(writable.path());
        tree.erase(AppSettings::FILE_NAME);
        if (c.written) {
            EXPECT_EQ(tree, (std::set<std::string>{"Sound/", "Sound/knife-throw1.mp3", "Sound/a.mp3"}));
        } else {
            EXPECT_TRUE(tree.empty()) << testing::PrintToString(tree);
            EXPECT_TRUE(Log::contains("unzip: the archive unpacks to more than the limit of")) << testing::PrintToString(Log::lines());
        }
    }
}

TEST_F(DownloadManagerTest, ABodyOverTheSizeLimitIsAFailedDownload) {
    for (const char* marker : kMarkers) {
        if (std::string(marker) != "title.mp4") _writable.write(marker, "present");
    }
    // Stored uncompressed, 5000 bytes of content make a body over the limit of 1000, so the
    // download itself fails and nothing reaches the unpacking.
    _server.route("/title", "200 OK", zipTool({{"title.mp4", std::string(5000, 'm')}}));
    useServerAddresses(_server, _writable);
    // The settings file keeps the addresses and adds the limit.
    std::string settings = readFile(_writable.path() + AppSettings::FILE_NAME);
    // The searched text is 13 characters long, so the insertion lands right after its brace:
    // {"download": { is now followed by "maxPackBytes": 1000, and then by "titleMovie" and the
    // other addresses, untouched.
    settings.replace(settings.find("\"download\": {") + 13, 0, "\"maxPackBytes\": 1000, ");
    _writable.write(AppSettings::FILE_NAME, settings);
    startAndCollectRequests(_server);
    EXPECT_FALSE(fs::exists(_writable.path() + "title.mp4"));
    EXPECT_TRUE(Log::contains("larger than the limit of 1000 bytes")) << testing::PrintToString(Log::lines());
    EXPECT_EQ(Log::count("filename "), 0u);
}

// Each pack has its own area: the sound pack writes below Sound/, the title pack only title.mp4,
// and both carry entries outside it and for the game's files. Unlike an unsafe name or a failed
// write, an entry skipped for these reasons does not withhold the marker, which is why both
// markers are expected.
TEST_F(DownloadManagerTest, APackWritesOnlyWhereItBelongsAndNeverOverTheGamesFiles) {
    // The game's own files, as a player's writable folder holds them.
    const std::map<std::string, std::string> own = {
        {"Item.csv", "id,isGet,isUse\n1001,1,0"}, {"Condition.csv", "id,isComplate\n2001,1"},
        {"UserDefault.json", "{\"hint\":{\"int\":3}}"}, {"Hint_English.csv", "id,text\n3001,x"}};
    for (const auto& [name, content] : own) _writable.write(name, content);
    useServerAddresses(_server, _writable);
    const std::string settings = readFile(_writable.path() + AppSettings::FILE_NAME);
    // What every hostile archive tries besides its own files.
    const std::vector<Entry> overGame = {{"Item.csv", "id,isGet,isUse\n1001,0,0"},
                                         {"Condition.csv", "x"},
                                         {"UserDefault.json", "{}"},
                                         {"Settings.json", "{\"download\": {\"sound\": \"http://evil\"}}"},
                                         {"Hint_English.csv.tmp1_1", "x"},
                                         {"UserDefault.json.corrupt", "x"}};
    std::vector<Entry> sound = {{"Sound/", ""}, {"Sound/bgm.mp3", "music"}, {"Sound/knife-throw1.mp3", "knife"},
                                {"texture/", ""}, {"texture/ToolboxInput15 3.jpg", "not the band pack"},
                                {"readme.txt", "top"}};
    sound.insert(sound.end(), overGame.begin(), overGame.end());
    std::vector<Entry> title = {{"title.mp4", "movie"}, {"Sound/", ""}, {"Sound/bgm.mp3", "not the sound pack"}};
    title.insert(title.end(), overGame.begin(), overGame.end());
    _server.route("/sound", "200 OK", zipRaw(sound));
    _server.route("/title", "200 OK", zipRaw(title));
    startAndCollectRequests(_server);
    ASSERT_TRUE(pumpUntil([] { return Log::count("filename ") == 3; })) << testing::PrintToString(Log::lines());

    EXPECT_EQ(readFile(_writable.path() + "Sound/bgm.mp3"), "music");
    EXPECT_EQ(readFile(_writable.path() + "Sound/knife-throw1.mp3"), "knife");
    EXPECT_EQ(readFile(_writable.path() + "title.mp4"), "movie");
    for (const auto& [name, content] : own) EXPECT_EQ(readFile(_writable.path() + name), content) << name;
    EXPECT_EQ(readFile(_writable.path() + AppSettings::FILE_NAME), settings);
    std::set<std::string> expected = {"Sound/", "Sound/bgm.mp3", "Sound/knife-throw1.mp3", "title.mp4"};
    for (const auto& entry : own) expected.insert(entry.first);
    EXPECT_EQ(writtenFiles(), expected);
    EXPECT_TRUE(Log::contains("unzip: skipped texture/ToolboxInput15 3.jpg, outside what the pack of Sound/knife-throw1.mp3 may write"));
    EXPECT_TRUE(Log::contains("unzip: skipped Item.csv, which is the game's own file"));

    // Unpacked directly, without a pack, the game's files are still refused.
    Log::clear();
    // The log was cleared just before, so the count below covers only this direct unpacking, with
    // one refusal for each of the six entries.
    unzipBytes(zipRaw(overGame));
    for (const auto& [name, content] : own) EXPECT_EQ(readFile(_writable.path() + name), content) << name;
    EXPECT_EQ(readFile(_writable.path() + AppSettings::FILE_NAME), settings);
    EXPECT_EQ(Log::count("which is the game's own file"), overGame.size());
}

}  // namespace
