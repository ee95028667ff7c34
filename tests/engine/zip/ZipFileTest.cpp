/*
 * Checks reading of zip archives held in memory: listing, exact content, error reports, damaged
 * input and entries whose recorded size is untrue. Most archives are made by the system's zip tool
 * in a temporary folder and then loaded as bytes, which lets a test cut or alter them before
 * ZipFile sees them. Two helpers outside that path cover what the tool will not produce: libzip
 * writes unusual names, and withClaimedSize() changes a recorded size. Failures are checked three
 * ways: the return value, the last error and the log.
 */
#include <gtest/gtest.h>
#include <zip.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/zip/Zip.h"
#include "support/CraftedZip.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<unsigned char>;

// The same seed gives the same bytes on every run, and such data hardly compresses, so archives
// stay about as large as their content.
Bytes randomBytes(size_t count, unsigned seed) {
    std::mt19937 random(seed);
    Bytes bytes(count);
    for (unsigned char& b : bytes) b = static_cast<unsigned char>(random());
    return bytes;
}

Bytes text(const std::string& s) { return Bytes(s.begin(), s.end()); }

// Creates the parent folders first, since opening a stream for writing does not.
void writeFile(const fs::path& path, const Bytes& content) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(content.data()), static_cast<std::streamsize>(content.size()));
}

Bytes readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class ZipFileTest : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the trailing X characters in this very string, so the string must be
        // writable, and _dir is taken from it only after the call.
        std::string pattern = (fs::temp_directory_path() / "zipfile-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        _dir = pattern;
        Log::clear();
    }
    void TearDown() override {
        // The overload with an error code does not throw, so a failed clean-up cannot disturb the
        // test result.
        std::error_code ignored;
        fs::remove_all(_dir, ignored);
    }

    // Runs the real zip tool inside the source folder, adding the paths in the given order.
    Bytes zipWithTool(const std::string& options, const std::vector<std::string>& paths) {
        // Changing into the source folder makes the stored names relative to it. Each path is put
        // in single quotes because one of them contains a space; a path with a single quote in it
        // would break the command.
        std::string command = "cd '" + (_dir / "src").string() + "' && zip -q -X " + options + " ../out.zip";
        for (const std::string& path : paths) command += " '" + path + "'";
        // The tool adds to an archive that already exists, so an old one has to go first.
        fs::remove(_dir / "out.zip");
        // A fatal assertion cannot be used in a function that returns a value, so a failure is
        // recorded here and the caller carries on with whatever bytes were read.
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        return readFile(_dir / "out.zip");
    }

    fs::path _dir;
};

TEST_F(ZipFileTest, ListsEntriesInArchiveOrderAndReadsEachExactly) {
    struct Entry {
        std::string name;
        Bytes content;  // unused for folders
    };
    Bytes compressible;
    for (int i = 0; i < 20000; ++i) compressible.push_back(static_cast<unsigned char>(i % 256));
    // Not alphabetical, so archive order cannot be confused with a sorted listing.
    const std::vector<Entry> entries = {
        {"zeta.txt", text("first in the archive\n")},
        {"Sound/", {}},
        {"Sound/knife-throw1.mp3", compressible},
        {"Sound/inner/", {}},
        {"Sound/inner/deep.bin", randomBytes(5000, 7)},
        {"texture/ToolboxInput15 3.jpg", randomBytes(300, 8)},  // its folder has no entry of its own
        {"empty.dat", {}},
    };
    std::vector<std::string> paths;
    for (const Entry& e : entries) {
        // A trailing slash marks a folder, in this table as in the archive itself.
        if (e.name.back() == '/') fs::create_directories(_dir / "src" / e.name);
        else writeFile(_dir / "src" / e.name, e.content);
        paths.push_back(e.name);
    }
    Bytes archive = zipWithTool("", paths);
    ASSERT_FALSE(archive.empty());

    std::unique_ptr<ZipFile> zip = ZipFile::createFromData(archive.data(), archive.size());
    ASSERT_NE(zip, nullptr);
    // The archive keeps its own copy.
    std::fill(archive.begin(), archive.end(), 0);
    // The buffer is dropped as well as overwritten, so a ZipFile still reading from it could not
    // return the right content below.
    archive.clear();
    archive.shrink_to_fit();

    std::vector<std::string> expectedNames;
    for (const Entry& e : entries) expectedNames.push_back(e.name);
    EXPECT_EQ(zip->getEntryNames(), expectedNames);
    ASSERT_EQ(zip->getEntryCount(), entries.size());

    for (size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(entries[i].name);
        const bool folder = entries[i].name.back() == '/';
        EXPECT_EQ(zip->isDirectory(i), folder);
        if (folder) continue;
        // Starting with old content shows that a read replaces the buffer rather than adding to
        // it; for "empty.dat" the result must be empty.
        Bytes content = text("stale");
        EXPECT_TRUE(zip->readEntry(i, content)) << zip->getLastError();
        EXPECT_EQ(content, entries[i].content);
        EXPECT_TRUE(zip->getLastError().empty());
    }
    Bytes byName;
    EXPECT_TRUE(zip->readEntry("Sound/inner/deep.bin", byName));
    EXPECT_EQ(byName, entries[4].content);
    EXPECT_EQ(Log::count("ZipFile"), 0u);
}

TEST_F(ZipFileTest, MissingEntriesAreClearErrors) {
    writeFile(_dir / "src" / "a.txt", text("a"));
    Bytes archive = zipWithTool("", {"a.txt"});
    std::unique_ptr<ZipFile> zip = ZipFile::createFromData(archive.data(), archive.size());
    ASSERT_NE(zip, nullptr);

    Bytes out = text("stale");
    // The archive has one entry, so index 1 is the first one out of range. The failed read must
    // also empty the buffer.
    EXPECT_FALSE(zip->readEntry(1, out));
    EXPECT_TRUE(out.empty());
    EXPECT_NE(zip->getLastError().find("out of range"), std::string::npos) << zip->getLastError();
    EXPECT_FALSE(zip->isDirectory(1));

    EXPECT_FALSE(zip->readEntry("b.txt", out));
    EXPECT_NE(zip->getLastError().find("\"b.txt\""), std::string::npos) << zip->getLastError();
    EXPECT_EQ(zip->findEntry("b.txt"), -1);
    // Only the two failed reads write a line; isDirectory() and findEntry() answer quietly for
    // something that is not there.
    EXPECT_EQ(Log::count("ZipFile: "), 2u);

    EXPECT_TRUE(zip->readEntry("a.txt", out));
    EXPECT_EQ(out, text("a"));
    // A successful read clears the error left by the one before.
    EXPECT_TRUE(zip->getLastError().empty());
}

TEST_F(ZipFileTest, BadBuffersAreRefusedWithALogLine) {
    writeFile(_dir / "src" / "payload.bin", randomBytes(4000, 3));
    writeFile(_dir / "src" / "note.txt", text("note"));
    const Bytes good = zipWithTool("", {"payload.bin", "note.txt"});
    // Makes sure the cuts below, such as the first 40 bytes, really are shorter than the whole
    // archive.
    ASSERT_GT(good.size(), 200u);

    Bytes fakeHeader = text("PK\x03\x04");
    Bytes junk = randomBytes(500, 11);
    fakeHeader.insert(fakeHeader.end(), junk.begin(), junk.end());

    struct Case {
        const char* label;
        Bytes bytes;
    };
    const std::vector<Case> cases = {
        {"empty", {}},
        {"truncated by one byte", Bytes(good.begin(), good.end() - 1)},
        {"truncated to half", Bytes(good.begin(), good.begin() + static_cast<long>(good.size() / 2))},
        {"only the first entry's header", Bytes(good.begin(), good.begin() + 40)},
        {"random bytes", randomBytes(4096, 5)},
        {"local header magic then junk", fakeHeader},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Log::clear();
        std::string error;
        EXPECT_EQ(ZipFile::createFromData(c.bytes.data(), c.bytes.size(), &error), nullptr);
        EXPECT_FALSE(error.empty());
        // The text handed back through the pointer is the same one that ends the log line.
        EXPECT_TRUE(Log::contains("ZipFile: cannot open archive: " + error)) << error;
    }
    EXPECT_EQ(ZipFile::createFromData(nullptr, 0), nullptr);
    // A null pointer with a non-zero size must be refused before anything is read from it.
    EXPECT_EQ(ZipFile::createFromData(nullptr, 100), nullptr);
    // The uncut bytes do open, so the refusals above come from the damage and not from the archive
    // as made.
    EXPECT_NE(ZipFile::createFromData(good.data(), good.size()), nullptr);
}

TEST_F(ZipFileTest, DamagedEntryDataFailsOnlyThatRead) {
    const Bytes original = randomBytes(3000, 9);
    writeFile(_dir / "src" / "first.bin", original);
    writeFile(_dir / "src" / "second.txt", text("intact"));
    Bytes archive = zipWithTool("-0", {"first.bin", "second.txt"});  // stored: the data lies as is
    ASSERT_GT(archive.size(), 30u);
    // The first local header starts the file: 30 fixed bytes, then the name and the extra field.
    const size_t nameLength = archive[26] | (archive[27] << 8);
    // Both lengths are 16-bit numbers with the low byte first, hence the shift of the second byte.
    const size_t extraLength = archive[28] | (archive[29] << 8);
    // Changes one byte, number 1000 of the 3000 stored. The lists of names and sizes stay intact,
    // so the archive still opens, and the damage shows only when the entry's checksum is compared
    // on reading.
    archive[30 + nameLength + extraLength + 1000] ^= 0x5a;

    std::unique_ptr<ZipFile> zip = ZipFile::createFromData(archive.data(), archive.size());
    ASSERT_NE(zip, nullptr);
    Bytes out;
    EXPECT_FALSE(zip->readEntry("first.bin", out));
    EXPECT_TRUE(out.empty());
    EXPECT_NE(zip->getLastError().find("first.bin"), std::string::npos) << zip->getLastError();
    EXPECT_TRUE(Log::contains("ZipFile: cannot read \"first.bin\""));
    // The damage is confined to one entry: the same ZipFile must go on serving the other after a
    // failed read.
    EXPECT_TRUE(zip->readEntry("second.txt", out));
    EXPECT_EQ(out, text("intact"));
}

TEST_F(ZipFileTest, HostileNamesAreListedUnchanged) {
    // The zip tool strips "../" when adding, so this archive is written through libzip.
    const std::vector<std::string> names = {"../x", "/etc/absolute", "dir/../../up", "back\\slash", "ok.txt"};
    const fs::path path = _dir / "hostile.zip";
    int code = 0;
    zip_t* writer = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    ASSERT_NE(writer, nullptr);
    for (const std::string& name : names) {
        // Each entry's content is its own name, which makes it easy to check. The last argument of
        // 0 tells libzip not to free the buffer; it reads the data only at zip_close, so the names
        // must live until then.
        zip_source_t* source = zip_source_buffer(writer, name.data(), name.size(), 0);
        ASSERT_NE(source, nullptr);
        ASSERT_GE(zip_file_add(writer, name.c_str(), source, ZIP_FL_ENC_UTF_8), 0) << name;
    }
    // The archive is written to disk here, so the file can be read only after this call succeeds.
    ASSERT_EQ(zip_close(writer), 0);

    const Bytes archive = readFile(path);
    std::unique_ptr<ZipFile> zip = ZipFile::createFromData(archive.data(), archive.size());
    ASSERT_NE(zip, nullptr);
    EXPECT_EQ(zip->getEntryNames(), names);
    for (size_t i = 0; i < names.size(); ++i) {
        Bytes out;
        // The names come back as stored and the content is still readable; turning a name into a
        // path on disk is left to the caller.
        EXPECT_TRUE(zip->readEntry(i, out));
        EXPECT_EQ(out, text(names[i]));
        EXPECT_FALSE(zip->isDirectory(i));
    }
}

TEST_F(ZipFileTest, EntriesAreReadInPiecesAndHeldToTheirRecordedSize) {
    // 307200 bytes that hardly compress, large enough to need more than one piece.
    const Bytes big = randomBytes(300 * 1024, 21);
    writeFile(_dir / "src" / "big.bin", big);
    writeFile(_dir / "src" / "a.txt", Bytes(1000, 'a'));
    const Bytes good = zipWithTool("", {"big.bin", "a.txt"});

    // A good entry comes in several pieces that add up to it.
    std::unique_ptr<ZipFile> zip = ZipFile::openBuffer(good.data(), good.size());
    ASSERT_NE(zip, nullptr);
    EXPECT_EQ(zip->getEntrySize(0), big.size());
    Bytes joined;
    int pieces = 0;
    // The sink returns true to ask for more. The pieces arrive in order, so appending them
    // rebuilds the entry.
    EXPECT_TRUE(zip->readEntry(0, [&](const unsigned char* data, size_t size) {
        ++pieces;
        joined.insert(joined.end(), data, data + size);
        return true;
    }));
    EXPECT_GT(pieces, 1);
    EXPECT_EQ(joined, big);
    // A sink that refuses stops the read as a failure.
    EXPECT_FALSE(zip->readEntry(0, [](const unsigned char*, size_t) { return false; }));
    // A refusal by the sink is logged with its own wording, apart from the messages for damaged
    // data.
    EXPECT_TRUE(Log::contains("could not be taken"));

    // A few hundred bytes that claim nearly 4 GB: nothing is set aside for the claim, and the
    // read fails once the real data ends.
    const std::string crafted = testsupport::withClaimedSize(std::string(good.begin(), good.end()), 0xfffffffeu);
    std::unique_ptr<ZipFile> liar = ZipFile::createFromData(crafted.data(), crafted.size());
    ASSERT_NE(liar, nullptr);
    // The size reported is the archive's claim, 4294967294 bytes, and not a measured one, so it
    // must not be used to reserve memory.
    EXPECT_EQ(liar->getEntrySize(1), 0xfffffffeull);
    Bytes out;
    EXPECT_FALSE(liar->readEntry("a.txt", out));
    EXPECT_TRUE(out.empty());
    // Zero capacity, not just zero length: the failed read leaves no memory behind in the caller's
    // vector.
    EXPECT_EQ(out.capacity(), 0u);
    size_t streamed = 0;
    EXPECT_FALSE(liar->readEntry(1, [&](const unsigned char*, size_t size) {
        streamed += size;
        return true;
    }));
    // When streaming, real bytes may reach the sink before the failure is known, at most the 1000
    // that exist. A caller must discard what it has received if the read returns false.
    EXPECT_LE(streamed, 1000u);

    // And an entry that claims less than it holds stops at its claim.
    const std::string small = testsupport::withClaimedSize(std::string(good.begin(), good.end()), 10);
    std::unique_ptr<ZipFile> shortClaim = ZipFile::openBuffer(small.data(), small.size());
    ASSERT_NE(shortClaim, nullptr);
    streamed = 0;
    EXPECT_FALSE(shortClaim->readEntry(1, [&](const unsigned char*, size_t size) {
        streamed += size;
        return true;
    }));
    // Of the 1000 bytes present, at most the claimed 10 are handed out, and the read still counts
    // as failed.
    EXPECT_LE(streamed, 10u);
}

}  // namespace
