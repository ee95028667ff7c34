#pragma once
// A read-only zip archive opened from memory.
//
// createFromData copies the bytes, so the caller's buffer may go away at once; openBuffer reads
// the caller's bytes in place (no second copy of a large archive), so they must outlive the
// archive. Both return null
// (with a log line, and the reason in *error when given) for an empty buffer, a truncated
// archive or anything that is not a zip archive. Entry names are handed through exactly as they
// are stored (raw bytes, no re-encoding, no clean-up): a name such as "../x" is listed as it is,
// and whoever writes files decides what to do with it. The module itself never writes files.
// Not thread-safe: use one ZipFile from one thread at a time.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct zip;

namespace engine {

class ZipFile {
public:
    static std::unique_ptr<ZipFile> createFromData(const void* data, size_t size, std::string* error = nullptr);
    static std::unique_ptr<ZipFile> openBuffer(const void* data, size_t size, std::string* error = nullptr);
    ~ZipFile();

    ZipFile(const ZipFile&) = delete;
    ZipFile& operator=(const ZipFile&) = delete;

    // Entry names in archive order.
    const std::vector<std::string>& getEntryNames() const { return _names; }
    size_t getEntryCount() const { return _names.size(); }
    // Index of the first entry with exactly this name, or -1.
    long findEntry(const std::string& name) const;

    // A folder entry: its name ends with "/".
    bool isDirectory(size_t index) const;

    // The uncompressed size the archive records for the entry (what it claims, not checked
    // until the entry is read); 0 for an index out of range.
    unsigned long long getEntrySize(size_t index) const;

    // Reads the whole entry (decompressed, checksum verified) into out, replacing its content.
    // False, with a log line and getLastError(), when the index is out of range or the entry's
    // data is damaged; out is then empty. Memory grows with the data actually read, never with
    // the size the archive claims.
    bool readEntry(size_t index, std::vector<unsigned char>& out);
    bool readEntry(const std::string& name, std::vector<unsigned char>& out);

    // Streams the entry to the sink in pieces as they are decompressed. False (logged, as above)
    // when the data is damaged, when it runs past the recorded size, or when the sink answers
    // false; what the sink got by then must then be thrown away.
    using Sink = std::function<bool(const unsigned char* data, size_t size)>;
    bool readEntry(size_t index, const Sink& sink);

    // Why the last failed read failed; empty after a successful one.
    const std::string& getLastError() const { return _lastError; }

private:
    ZipFile() = default;
    static std::unique_ptr<ZipFile> open(std::unique_ptr<ZipFile> file, const void* data, size_t size,
                                         std::string* error);
    bool fail(const std::string& message);

    // The copy createFromData makes; libzip reads from it as long as the archive handle lives.
    std::vector<unsigned char> _data;
    zip* _archive = nullptr;
    std::vector<std::string> _names;
    std::string _lastError;
};

}  // namespace engine
