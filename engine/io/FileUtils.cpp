/*
 * Resolves relative names to full paths, reads whole files and replaces files through temporaries.
 * A lookup runs from fullPathForFilename to searchFor, and its answer, found or not, is stored
 * only if the generation has not moved meanwhile. The write methods narrow down to replaceFiles,
 * which calls writeTemporary for every file, then replaceWithTemporary, then syncFolder. A
 * replaced, removed or renamed file ends in noteFileChanged and a new search path in
 * forgetLookups; both drop stored answers and tell the process-wide listeners. _lookupMutex guards
 * only the stored answers and the generation, so the folders are to be set while no other thread
 * uses the instance.
 */
#include "engine/io/FileUtils.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

#include "engine/base/Log.h"

namespace fs = std::filesystem;

namespace engine {

namespace {
// Holds the pointer rather than the object, so that destroyInstance can empty it and a later
// getInstance can fill it again.
std::unique_ptr<FileUtils>& instanceSlot() {
    static std::unique_ptr<FileUtils> instance;
    return instance;
}

// The final '/' makes folder + name a path, and stops a prefix comparison at a folder boundary:
// "/res/" does not match "/resources/a". An empty path stays empty instead of turning into the
// root "/".
std::string withSeparator(std::string path) {
    if (!path.empty() && path.back() != '/') path.push_back('/');
    return path;
}

// A plain stat: a lookup tries up to one candidate per search folder.
bool isRegularFile(const std::string& path) {
    // stat follows links, so a link to a regular file counts as one. A path that may not be
    // examined looks the same as a missing one.
    struct stat info;
    return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// A name without empty, "." or ".." parts: the only kind whose lookup is remembered, since a
// change is matched to the names it concerns by comparing folder + name with the changed path.
bool isPlainName(const std::string& name) {
    size_t start = 0;
    // The test is <= so that a name ending in '/' gets one more pass, finds an empty part there
    // and is refused. For "a/b" the passes see "a" and "b", then start is 4 and the loop ends. The
    // empty name fails in its first pass.
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string::npos) end = name.size();
        const size_t length = end - start;
        if (length == 0) return false;
        // Only a whole part "." or ".." is refused; ".hidden" and "..." pass.
        if (name[start] == '.' && (length == 1 || (length == 2 && name[start + 1] == '.'))) return false;
        start = end + 1;
    }
    return true;
}

// write may take fewer bytes than asked, so pointer and size advance by what it took, and an
// interrupted call is repeated with the same bytes. On false, errno still holds the cause; the
// caller must read it before another call changes it.
bool writeAll(int fd, const unsigned char* data, size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// A write goes to "<file>.tmp<pid>_<n>" beside the file before its rename.
constexpr const char* TEMPORARY_MARK = ".tmp";

// The name of the file a temporary was written for; "" when the name is not a temporary's.
std::string temporaryTarget(const std::string& name) {
    // The last mark counts, so a target whose own name holds the mark is still recovered:
    // "a.tmp.tmp12_3" gives "a.tmp". A mark at position 0 leaves no target name.
    const size_t mark = name.rfind(TEMPORARY_MARK);
    if (mark == std::string::npos || mark == 0) return "";
    const std::string rest = name.substr(mark + std::strlen(TEMPORARY_MARK));
    const size_t cut = rest.find('_');
    // Both numbers must be present, which the digits test alone would not ensure, as it accepts an
    // empty text. "a.tmp12_" and "a.tmp_3" stop here; "a.tmp1_2_3" fails below on its second '_'.
    if (cut == std::string::npos || cut == 0 || cut + 1 == rest.size()) return "";
    auto digits = [](const std::string& text) { return text.find_first_not_of("0123456789") == std::string::npos; };
    if (!digits(rest.substr(0, cut)) || !digits(rest.substr(cut + 1))) return "";
    return name.substr(0, mark);
}

// Kept apart from the FileUtils instance, so that the listeners outlive destroyInstance.
struct ChangeListeners {
    std::mutex mutex;
    std::vector<FileUtils::ChangeListener> listeners;
};

ChangeListeners& changeListeners() {
    static ChangeListeners registry;
    return registry;
}

// The list is copied under the lock and called after its release, so a listener may add another
// listener or change files without waiting on a mutex its own thread holds. One added during the
// calls hears only of later changes.
void tellListeners(const std::string& changed) {
    std::vector<FileUtils::ChangeListener> listeners;
    {
        ChangeListeners& registry = changeListeners();
        std::lock_guard<std::mutex> lock(registry.mutex);
        listeners = registry.listeners;
    }
    for (FileUtils::ChangeListener listener : listeners) listener(changed);
}

// Every sync of the process, for the benchmarks' count: the instance comes and goes with tests.
std::atomic<unsigned long> fileSyncs{0};
std::atomic<unsigned long> folderSyncs{0};
std::atomic<unsigned long> filesReplaced{0};

// Syncs the folder so that the renames in it survive a crash.
void syncFolder(const std::string& folder) {
    // parent_path gives "" for a bare name such as "a.txt", which means the current directory.
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ++folderSyncs;
    ::close(fd);
}

// The file at the path, to the end or just past the limit (the file may grow or shrink while it
// is read): `out` holds it when READ and is left empty otherwise. Non-blocking, so that a FIFO by
// that name cannot hold the open; regular files ignore it.
template <typename Buffer>
FileUtils::BoundedRead readUpTo(const std::string& path, size_t limit, Buffer& out) {
    using BoundedRead = FileUtils::BoundedRead;
    out.clear();
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    // Only ENOENT counts as absent. A refused permission, for one, is UNREADABLE, so that a caller
    // does not take an existing file for a missing one.
    if (fd < 0) return errno == ENOENT ? BoundedRead::ABSENT : BoundedRead::UNREADABLE;
    struct stat info;
    // fstat examines the opened descriptor and not the path, so the file checked is the file read
    // even if another is renamed over the name meanwhile.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return BoundedRead::UNREADABLE;
    }
    // Refused by its size before any memory is reserved. A file of exactly the limit passes: with
    // limit 10, size 10 is read and size 11 is not.
    if (static_cast<unsigned long long>(info.st_size) > limit) {
        ::close(fd);
        return BoundedRead::TOO_LARGE;
    }
    // The size is only a hint for the allocation; the loop below goes on until read reports the
    // end.
    out.reserve(static_cast<size_t>(info.st_size));
    char buffer[16384];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ::close(fd);
            // Zero is the end of the file. On an error what was read so far is dropped, so that a
            // caller never takes part of a file for the whole.
            if (n == 0) return BoundedRead::READ;
            out.clear();
            return BoundedRead::UNREADABLE;
        }
        // Checked before the insert, so `out` never exceeds the limit even when the file grew
        // after fstat. With limit 20000, a first read of 16384 fits, and a second of 5000 would
        // make 21384 and ends in TOO_LARGE.
        if (out.size() + static_cast<size_t>(n) > limit) {
            ::close(fd);
            out.clear();
            // clear keeps the capacity; this asks for the memory to be given back too.
            out.shrink_to_fit();
            return BoundedRead::TOO_LARGE;
        }
        out.insert(out.end(), buffer, buffer + n);
    }
}
}  // namespace

FileUtils& FileUtils::getInstance() {
    auto& slot = instanceSlot();
    // The constructor is private, so std::make_unique could not call it.
    if (!slot) slot.reset(new FileUtils());
    return *slot;
}

void FileUtils::destroyInstance() {
    // The slot is emptied before the listeners are told, so one that calls getInstance gets a
    // fresh instance. References obtained earlier are invalid from here on.
    instanceSlot().reset();
    tellListeners("");
}

void FileUtils::addChangeListener(ChangeListener listener) {
    // Null is kept out here because tellListeners calls every entry unchecked. The same listener
    // added twice is called twice.
    if (!listener) return;
    ChangeListeners& registry = changeListeners();
    std::lock_guard<std::mutex> lock(registry.mutex);
    registry.listeners.push_back(listener);
}

FileUtils::FileUtils() {
    std::error_code ec;
    // With the error code a failing current_path returns an empty path instead of throwing, and
    // the root is then "".
    _resourceRoot = withSeparator(fs::current_path(ec).string());
}

// Search paths added earlier were already made absolute against the old root and stay there; only
// later relative ones start from the new root.
void FileUtils::setResourceRoot(const std::string& folder) {
    std::error_code ec;
    fs::path p = fs::absolute(folder, ec);
    _resourceRoot = withSeparator(p.lexically_normal().string());
    forgetLookups();
}

// The result is normalised because noteFileChanged compares folders with changed paths as text.
// With the root "/app/", "res/../img" becomes "/app/img/", and an empty path becomes the root
// itself. Links are not resolved, as the normalising is purely textual.
std::string FileUtils::absoluteFolder(const std::string& path) const {
    if (isAbsolutePath(path)) return withSeparator(fs::path(path).lexically_normal().string());
    return withSeparator((fs::path(_resourceRoot) / path).lexically_normal().string());
}

void FileUtils::addSearchPath(const std::string& path, bool front) {
    std::string folder = absoluteFolder(path);
    if (front) {
        // Each front insertion goes before the earlier ones: adding A and then B this way searches
        // B first.
        _searchPaths.insert(_searchPaths.begin(), folder);
    } else {
        _searchPaths.push_back(folder);
    }
    forgetLookups();
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    // A copy first: `paths` may be our own list (setSearchPaths(getSearchPaths())).
    const std::vector<std::string> given = paths;
    _searchPaths.clear();
    for (const std::string& p : given) addSearchPath(p);
    forgetLookups();
}

// Clearing and raising the generation share one lock, so a search that began before the change
// cannot store its answer after it. The listeners are told once the lock is released, which lets
// them look names up.
void FileUtils::forgetLookups() {
    {
        std::lock_guard<std::mutex> lock(_lookupMutex);
        _lookups.clear();
        ++_lookupGeneration;
    }
    tellListeners("");
}

bool FileUtils::isAbsolutePath(const std::string& path) const {
    return !path.empty() && path[0] == '/';
}

std::string FileUtils::fullPathForFilename(const std::string& filename) const {
    if (filename.empty()) return "";
    if (isAbsolutePath(filename)) return isRegularFile(filename) ? filename : "";
    if (!isPlainName(filename)) return searchFor(filename);
    unsigned long generation = 0;
    {
        std::lock_guard<std::mutex> lock(_lookupMutex);
        auto found = _lookups.find(filename);
        // A stored "" is an answer too: a name known to be missing costs no search until a change
        // drops the entry.
        if (found != _lookups.end()) return found->second;
        generation = _lookupGeneration;
    }
    // The search runs without the lock, so that slow disk access does not hold up other threads.
    // Two threads may then search for the same name; emplace keeps whichever answer came first.
    std::string resolved = searchFor(filename);
    std::lock_guard<std::mutex> lock(_lookupMutex);
    // If the generation was 4 before the search and a write made it 5 meanwhile, the answer is
    // returned but not stored, and the next lookup searches again.
    if (generation == _lookupGeneration) _lookups.emplace(filename, resolved);
    return resolved;
}

// The first folder that holds the file wins, so an earlier folder hides files of the same name in
// later ones. The resource root comes last, whether or not it was added as a search path.
std::string FileUtils::searchFor(const std::string& filename) const {
    std::string candidate;
    for (const std::string& folder : _searchPaths) {
        candidate.assign(folder).append(filename);
        if (isRegularFile(candidate)) return candidate;
    }
    candidate.assign(_resourceRoot).append(filename);
    if (isRegularFile(candidate)) return candidate;
    return "";
}

void FileUtils::noteFileChanged(const std::string& path) const {
    if (path.empty()) return;
    std::string changed = (isAbsolutePath(path) ? fs::path(path) : fs::path(_resourceRoot) / path).lexically_normal().string();
    while (changed.size() > 1 && changed.back() == '/') changed.pop_back();
    tellListeners(changed);
    // The names under which the change can be seen: the changed path less a searched folder.
    std::vector<std::string> names;
    // One change may be seen under several names when folders overlap: "/app/res/ui/a.png" is
    // "ui/a.png" from "/app/res/" and "res/ui/a.png" from "/app/".
    auto seenFrom = [&](const std::string& folder) {
        if (changed.size() > folder.size() && changed.compare(0, folder.size(), folder) == 0) {
            names.push_back(changed.substr(folder.size()));
        }
    };
    for (const std::string& folder : _searchPaths) seenFrom(folder);
    seenFrom(_resourceRoot);
    if (names.empty()) return;
    std::lock_guard<std::mutex> lock(_lookupMutex);
    // Raised even when no stored entry is concerned, since a search now running may have passed
    // the changed place already.
    ++_lookupGeneration;
    // A changed folder concerns every name below it.
    auto concerned = [&names](const std::string& key) {
        for (const std::string& name : names) {
            // A changed "ui" concerns "ui" and "ui/a.png" but not "uikit.png": after the common
            // start the key must end or go on with '/'.
            if (key.compare(0, name.size(), name) != 0) continue;
            if (key.size() == name.size() || key[name.size()] == '/') return true;
        }
        return false;
    };
    // Stored misses go as well, so a file that has just been created is found by the next lookup.
    std::erase_if(_lookups, [&](const auto& entry) { return concerned(entry.first); });
}

bool FileUtils::isFileExist(const std::string& filename) const {
    return !fullPathForFilename(filename).empty();
}

bool FileUtils::isDirectoryExist(const std::string& path) const {
    if (path.empty()) return false;
    std::error_code ec;
    if (isAbsolutePath(path)) return fs::is_directory(path, ec);
    // Plain concatenation is enough, as every stored folder ends with '/'. Folder answers are not
    // stored; each call asks the disk.
    for (const std::string& folder : _searchPaths) {
        if (fs::is_directory(folder + path, ec)) return true;
    }
    return fs::is_directory(_resourceRoot + path, ec);
}

bool FileUtils::createDirectory(const std::string& path) const {
    if (path.empty()) return false;
    std::error_code ec;
    // A relative folder is created below the writable folder, not in a search path.
    fs::path target = isAbsolutePath(path) ? fs::path(path) : fs::path(_writablePath) / path;
    if (fs::is_directory(target, ec)) return true;
    fs::create_directories(target, ec);
    // create_directories also answers false when it had nothing to create, so the error code
    // decides, not the result.
    if (ec) {
        log("FileUtils: cannot create folder %s: %s", target.string().c_str(), ec.message().c_str());
        return false;
    }
    return true;
}

bool FileUtils::removeFile(const std::string& path) const {
    std::error_code ec;
    // remove answers false without an error when nothing was there, so a missing file gives false
    // and no change is noted. An empty folder is removed like a file.
    const bool removed = fs::remove(path, ec) && !ec;
    if (removed) noteFileChanged(path);
    return removed;
}

bool FileUtils::renameFile(const std::string& from, const std::string& to) const {
    std::error_code ec;
    fs::rename(from, to, ec);
    if (ec) {
        log("FileUtils: cannot rename %s to %s: %s", from.c_str(), to.c_str(), ec.message().c_str());
        return false;
    }
    // Both ends matter: the old name may now resolve elsewhere or nowhere, and the new one may
    // have been stored as a miss.
    noteFileChanged(from);
    noteFileChanged(to);
    return true;
}

std::string FileUtils::getStringFromFile(const std::string& filename) const {
    std::vector<unsigned char> data = getDataFromFile(filename);
    return std::string(data.begin(), data.end());
}

std::vector<unsigned char> FileUtils::getDataFromFile(const std::string& filename) const {
    // An absolute name is opened as it is: the open and its fstat say whether it is a file.
    const std::string path = isAbsolutePath(filename) ? filename : fullPathForFilename(filename);
    std::vector<unsigned char> data;
    // SIZE_MAX lifts the bound. An empty file and an unreadable one both give an empty vector.
    if (path.empty() || readUpTo(path, SIZE_MAX, data) != BoundedRead::READ) return {};
    return data;
}

bool FileUtils::writeStringToFile(const std::string& data, const std::string& fullPath) const {
    return writeDataToFile(std::vector<unsigned char>(data.begin(), data.end()), fullPath);
}

bool FileUtils::writeDataToFile(const std::vector<unsigned char>& data, const std::string& fullPath) const {
    // Capturing the data by reference is enough, since the producer runs before writeStreamToFile
    // returns.
    return writeStreamToFile(fullPath, [&data](const PieceWriter& write) { return write(data.data(), data.size()); });
}

bool FileUtils::writeStreamToFile(const std::string& fullPath,
                                  const std::function<bool(const PieceWriter&)>& produce) const {
    // A batch of one. front() is valid because replaceFiles answers with one entry per
    // replacement, failed ones included.
    return replaceFiles({{fullPath, produce}}).front();
}

std::vector<bool> FileUtils::replaceFiles(const std::vector<Replacement>& replacements) const {
    // Every file's content is on the disk before any rename, so that no rename can outlive its
    // data; the folder syncs after the last rename make the renames themselves last.
    std::vector<std::string> temporaries;
    temporaries.reserve(replacements.size());
    // A failed file leaves "" in its place, so that index i means the same file in all the lists.
    for (const Replacement& replacement : replacements)
        temporaries.push_back(writeTemporary(replacement.fullPath, replacement.produce));
    std::vector<bool> replaced(replacements.size(), false);
    std::vector<std::string> folders;
    for (size_t i = 0; i < replacements.size(); ++i) {
        // Renames follow the given order, so when one path appears twice the later content stays.
        if (temporaries[i].empty() || !replaceWithTemporary(temporaries[i], replacements[i].fullPath)) continue;
        replaced[i] = true;
        std::string folder = fs::path(replacements[i].fullPath).parent_path().string();
        // Folders are compared as text: ten files under "/save" lead to one folder sync. Only
        // folders in which a rename succeeded are listed.
        if (std::find(folders.begin(), folders.end(), folder) == folders.end()) folders.push_back(std::move(folder));
    }
    for (const std::string& folder : folders) syncFolder(folder);
    return replaced;
}

FileUtils::SyncCount FileUtils::syncCount() { return {fileSyncs.load(), folderSyncs.load(), filesReplaced.load()}; }

std::string FileUtils::writeTemporary(const std::string& fullPath,
                                      const std::function<bool(const PieceWriter&)>& produce) const {
    if (fullPath.empty()) {
        log("FileUtils: cannot write a file without a name");
        return "";
    }
    // The process id separates running processes and the counter separates writes within one,
    // across threads too. A name such as "/save/a.json.tmp812_0" must keep the form that
    // temporaryTarget takes apart.
    static std::atomic<unsigned> sequence{0};
    std::string temporary = fullPath + TEMPORARY_MARK + std::to_string(::getpid()) + "_" + std::to_string(sequence++);

    // O_TRUNC empties a leftover of the same name, which can occur because process ids are used
    // again.
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        log("FileUtils: cannot write %s: %s", fullPath.c_str(), std::strerror(errno));
        return "";
    }
    // The cause is saved where the failure happens, as the close and unlink that follow may
    // overwrite errno.
    int savedErrno = 0;
    bool written = true;
    const PieceWriter write = [&](const unsigned char* data, size_t size) {
        // After the first failure later pieces are not written, so the saved cause stays that of
        // the first one.
        if (written && !writeAll(fd, data, size)) {
            written = false;
            savedErrno = errno;
        }
        return written;
    };
    // A producer that gives up has said why itself.
    const bool produced = produce(write);
    // Both are needed: a producer may ignore the writer's answer and still return true.
    bool ok = produced && written;
    if (ok) {
        if (::fsync(fd) == 0) {
            ++fileSyncs;
        } else {
            ok = false;
            savedErrno = errno;
        }
    }
    // close stands first in the condition so that the descriptor is released in every case. Its
    // own error counts only if nothing failed before, which keeps the earlier cause for the log.
    if (::close(fd) != 0 && ok) {
        ok = false;
        savedErrno = errno;
    }
    if (!ok) {
        ::unlink(temporary.c_str());
        if (produced) log("FileUtils: cannot write %s: %s", fullPath.c_str(), std::strerror(savedErrno));
        return "";
    }
    return temporary;
}

bool FileUtils::replaceWithTemporary(const std::string& temporary, const std::string& fullPath) const {
    // rename swaps the name in one step, so whoever opens the file gets the old content or the
    // new, not a mixture.
    if (::rename(temporary.c_str(), fullPath.c_str()) != 0) {
        const int savedErrno = errno;
        ::unlink(temporary.c_str());
        log("FileUtils: cannot replace %s: %s", fullPath.c_str(), std::strerror(savedErrno));
        return false;
    }
    ++filesReplaced;
    noteFileChanged(fullPath);
    return true;
}

int FileUtils::removeTemporaryFiles(const std::string& fullPath) const {
    fs::path target(fullPath);
    const std::string name = target.filename().string();
    // A path that ends in '/' names no file, so there is nothing to match.
    if (name.empty()) return 0;
    return removeTemporaryFiles(target.parent_path().string(), [&name](const std::string& file) { return file == name; });
}

int FileUtils::removeTemporaryFiles(const std::string& folder,
                                    const std::function<bool(const std::string&)>& ofFile) const {
    std::error_code ec;
    int removed = 0;
    // increment with the error code does not throw as ++ may. An error ends the loop, so a folder
    // that cannot be opened gives 0.
    for (fs::directory_iterator it(folder.empty() ? "." : folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string target = temporaryTarget(it->path().filename().string());
        if (target.empty() || !ofFile(target)) continue;
        // A separate error code, as a failure in `ec` would end the loop: one file that cannot be
        // removed must not keep the rest.
        std::error_code removeError;
        if (fs::remove(it->path(), removeError)) {
            noteFileChanged(it->path().string());
            ++removed;
            log("FileUtils: removed %s, left by an interrupted write", it->path().string().c_str());
        }
    }
    return removed;
}

FileUtils::BoundedRead FileUtils::readFileUpTo(const std::string& fullPath, size_t limit, std::string& text) const {
    return readUpTo(fullPath, limit, text);
}

std::string FileUtils::asideName(const std::string& fullPath, const std::string& mark) const {
    std::error_code ec;
    for (unsigned n = 1;; ++n) {
        std::string aside = fullPath + "." + mark + "-" + std::to_string(n);
        // symlink_status looks at the link itself, so a name held by a dangling link counts as
        // taken. For "a.json" and the mark "old", "a.json.old-1" is tried first, then
        // "a.json.old-2".
        if (!fs::exists(fs::symlink_status(aside, ec))) return aside;
    }
}

std::string FileUtils::keepAside(const std::string& fullPath, const std::string& mark, std::string& problem) const {
    const std::string aside = asideName(fullPath, mark);
    std::error_code ec;
    fs::rename(fullPath, aside, ec);
    if (ec) {
        problem = ec.message();
        return "";
    }
    noteFileChanged(fullPath);
    noteFileChanged(aside);
    return aside;
}

void FileUtils::setWritablePath(const std::string& path) {
    forgetLookups();
    _writablePath = withSeparator(path);
    // An empty path stays empty and creates nothing.
    if (!_writablePath.empty()) {
        std::error_code ec;
        fs::create_directories(_writablePath, ec);
        if (ec) log("FileUtils: cannot create writable folder %s: %s", _writablePath.c_str(), ec.message().c_str());
    }
}

}  // namespace engine
