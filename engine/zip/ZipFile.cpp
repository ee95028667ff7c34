/*
 * Opens zip archives held in memory through libzip and reads their entries as checked streams.
 * Both factories end in open(), which creates the libzip handle and caches the raw entry names, so
 * name lookups and range checks need no library call. Reading by name resolves to an index,
 * reading by index collects into a vector, and both end in the sink overload, which does the
 * decompression and length checks. Opening failures go through openFailed and return null; reading
 * failures go through fail, which sets _lastError.
 */
#include "engine/zip/ZipFile.h"

#include <zip.h>

#include <cstring>
#include <new>

#include "engine/base/Log.h"

namespace engine {

namespace {

// Returning null from here lets a caller report and leave in one statement; a half-built ZipFile
// it still holds is destroyed on the way out.
std::unique_ptr<ZipFile> openFailed(const std::string& reason, std::string* error) {
    engine::log("ZipFile: cannot open archive: %s", reason.c_str());
    if (error) *error = reason;
    return nullptr;
}

}  // namespace

std::unique_ptr<ZipFile> ZipFile::createFromData(const void* data, size_t size, std::string* error) {
    if (error) error->clear();
    // libzip would take an empty buffer for an empty archive; for us it is a failed download.
    if (!data || size == 0) return openFailed("empty buffer", error);

    std::unique_ptr<ZipFile> file(new (std::nothrow) ZipFile());
    if (!file) return openFailed("out of memory", error);
    try {
        file->_data.assign(static_cast<const unsigned char*>(data), static_cast<const unsigned char*>(data) + size);
    } catch (const std::bad_alloc&) {
        return openFailed("out of memory", error);
    }
    // Taken before the move below. Handing over the unique_ptr does not relocate the vector's
    // storage, so the pointer stays good for as long as the ZipFile lives.
    const void* copy = file->_data.data();
    return open(std::move(file), copy, size, error);
}

std::unique_ptr<ZipFile> ZipFile::openBuffer(const void* data, size_t size, std::string* error) {
    if (error) error->clear();
    if (!data || size == 0) return openFailed("empty buffer", error);
    std::unique_ptr<ZipFile> file(new (std::nothrow) ZipFile());
    if (!file) return openFailed("out of memory", error);
    return open(std::move(file), data, size, error);
}

std::unique_ptr<ZipFile> ZipFile::open(std::unique_ptr<ZipFile> file, const void* data, size_t size,
                                       std::string* error) {
    zip_error_t zipError;
    zip_error_init(&zipError);
    // freep = 0: the buffer is not libzip's to free().
    zip_source_t* source = zip_source_buffer_create(data, size, 0, &zipError);
    if (!source) {
        // Copied into a string first, since the text belongs to the error object that the next
        // line releases.
        std::string reason = zip_error_strerror(&zipError);
        zip_error_fini(&zipError);
        return openFailed(reason, error);
    }
    zip_t* archive = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &zipError);
    if (!archive) {
        // On failure the source is still ours to free; on success the archive owns it.
        zip_source_free(source);
        std::string reason = zip_error_strerror(&zipError);
        zip_error_fini(&zipError);
        return openFailed(reason, error);
    }
    zip_error_fini(&zipError);
    // From here on the ZipFile owns the handle, so each early return below closes the archive
    // through the destructor.
    file->_archive = archive;

    const zip_int64_t count = zip_get_num_entries(archive, 0);
    try {
        // A negative count is treated as 0 for the reservation, since the cast would turn it into
        // a huge size; the loop then does not run either.
        file->_names.reserve(static_cast<size_t>(count > 0 ? count : 0));
        for (zip_int64_t i = 0; i < count; ++i) {
            // Raw: the stored bytes, not libzip's guess at a re-encoding.
            const char* name = zip_get_name(archive, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW);
            if (!name) return openFailed("unreadable name of entry " + std::to_string(i), error);
            file->_names.emplace_back(name);
        }
    } catch (const std::bad_alloc&) {
        return openFailed("out of memory", error);
    }
    return file;
}

// The body runs before the members are destroyed, so the handle is closed while the bytes in _data
// still exist.
ZipFile::~ZipFile() {
    // Read-only: nothing to write back.
    if (_archive) zip_discard(_archive);
}

// A linear search in archive order, so of several entries with the same name the first is found;
// the others can be reached by index only.
long ZipFile::findEntry(const std::string& name) const {
    for (size_t i = 0; i < _names.size(); ++i) {
        if (_names[i] == name) return static_cast<long>(i);
    }
    return -1;
}

bool ZipFile::isDirectory(size_t index) const {
    if (index >= _names.size()) return false;
    const std::string& name = _names[index];
    return !name.empty() && name.back() == '/';
}

bool ZipFile::fail(const std::string& message) {
    _lastError = message;
    engine::log("ZipFile: %s", message.c_str());
    return false;
}

bool ZipFile::readEntry(const std::string& name, std::vector<unsigned char>& out) {
    const long index = findEntry(name);
    if (index < 0) {
        out.clear();
        return fail("no entry named \"" + name + "\"");
    }
    return readEntry(static_cast<size_t>(index), out);
}

// 0 can also mean an entry that is really empty, or one whose size libzip cannot tell.
unsigned long long ZipFile::getEntrySize(size_t index) const {
    if (index >= _names.size()) return 0;
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(_archive, index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE)) return 0;
    return stat.size;
}

bool ZipFile::readEntry(size_t index, std::vector<unsigned char>& out) {
    out.clear();
    const bool ok = readEntry(index, [&out](const unsigned char* data, size_t size) {
        // An exception leaving the sink would jump past the zip_fclose in the streaming overload,
        // so running out of memory is reported as a refusal instead.
        try {
            out.insert(out.end(), data, data + size);
        } catch (const std::bad_alloc&) {
            return false;
        }
        return true;
    });
    if (!ok) {
        out.clear();
        // clear() alone keeps the capacity; this asks for the memory of a partly read entry to be
        // given back.
        out.shrink_to_fit();
    }
    return ok;
}

bool ZipFile::readEntry(size_t index, const Sink& sink) {
    _lastError.clear();
    if (index >= _names.size()) {
        return fail("entry index " + std::to_string(index) + " out of range (" + std::to_string(_names.size()) +
                    " entries)");
    }
    const std::string& name = _names[index];
    zip_stat_t stat;
    zip_stat_init(&stat);
    // The recorded size is required, because both length checks below compare against it.
    if (zip_stat_index(_archive, index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE)) {
        return fail("cannot read \"" + name + "\": " + zip_strerror(_archive));
    }
    zip_file_t* entry = zip_fopen_index(_archive, index, 0);
    if (!entry) return fail("cannot read \"" + name + "\": " + zip_strerror(_archive));

    constexpr size_t CHUNK = 64 * 1024;
    unsigned char buffer[CHUNK];
    std::string problem;
    zip_uint64_t filled = 0;
    // Read until libzip reports the end: the checksum is verified only there.
    for (;;) {
        // A read may return less than a full chunk. With full chunks, an entry of 150000 bytes
        // arrives as 65536, 65536 and 18928, and then a 0 ends the loop.
        const zip_int64_t got = zip_fread(entry, buffer, CHUNK);
        if (got < 0) {
            problem = zip_file_strerror(entry);
            break;
        }
        if (got == 0) break;
        filled += static_cast<zip_uint64_t>(got);
        // Checked before the sink is called, so the sink is never handed more bytes in total than
        // the recorded size.
        if (filled > stat.size) {
            problem = "entry is longer than its recorded size";
            break;
        }
        if (!sink(buffer, static_cast<size_t>(got))) {
            problem = "the data could not be taken";
            break;
        }
    }
    // An earlier problem is kept, as a broken-off read would be short as well. An empty entry
    // passes with 0 equal to 0 and the sink is never called.
    if (problem.empty() && filled != stat.size) problem = "entry is shorter than its recorded size";
    // Each way out of the loop is a break rather than a return, so the entry is closed here on
    // success and on failure alike.
    zip_fclose(entry);
    if (!problem.empty()) return fail("cannot read \"" + name + "\": " + problem);
    return true;
}

}  // namespace engine
