#pragma once
// Files: search paths tried in the order added, the writable folder, whole-file reads and atomic
// writes. Relative search paths start from the resource root (the folder that holds res/).
//
// Where a relative name resolves to (a full path, or nothing) is remembered: a name is looked for
// in every search folder once, not at every lookup. What is remembered is forgotten when the
// search paths, the resource root or the writable folder change, and, for the names concerned,
// when a file in a searched folder is written, removed or renamed through FileUtils. Whoever
// changes files there by other means calls noteFileChanged. Absolute names are not remembered.
// Caches of what files hold (the scene files' trees, the pictures logged missing) hear of the
// same changes through a listener.

#include <functional>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class FileUtils {
public:
    static FileUtils& getInstance();
    static void destroyInstance();

    // The folder that relative search paths start from; default: the current directory.
    void setResourceRoot(const std::string& folder);
    const std::string& getResourceRoot() const { return _resourceRoot; }

    void addSearchPath(const std::string& path, bool front = false);
    void setSearchPaths(const std::vector<std::string>& paths);
    // Absolute folders, each ending with '/', in search order.
    const std::vector<std::string>& getSearchPaths() const { return _searchPaths; }

    // An absolute name is returned as it is when the file exists; a relative one is tried in each
    // search path in order, then against the resource root. "" when nothing is found.
    std::string fullPathForFilename(const std::string& filename) const;
    // The file or folder at path (absolute, or relative to the resource root) was created,
    // replaced, removed or renamed: the names that may now resolve differently are looked up
    // afresh. FileUtils' own writes, removals and renames call it.
    void noteFileChanged(const std::string& path) const;
    // A cache of file contents forgets with the lookups: the listener is told each changed path
    // (absolute, normal, a file or a folder; changes outside the searched folders too) and ""
    // when everything is to be forgotten (the search paths, the resource root or the writable
    // folder changed, or the instance went). It is called on the changing thread, outside
    // FileUtils' lock, and stays for the process.
    using ChangeListener = void (*)(const std::string& changed);
    static void addChangeListener(ChangeListener listener);
    bool isFileExist(const std::string& filename) const;
    bool isDirectoryExist(const std::string& path) const;
    // Creates the folder and any missing parents.
    bool createDirectory(const std::string& path) const;
    bool removeFile(const std::string& path) const;
    bool renameFile(const std::string& from, const std::string& to) const;
    bool isAbsolutePath(const std::string& path) const;

    // Whole-file reads through fullPathForFilename; empty when the file cannot be read.
    std::string getStringFromFile(const std::string& filename) const;
    std::vector<unsigned char> getDataFromFile(const std::string& filename) const;

    // Replaces the file at an absolute path through a temporary file in the same folder:
    // write, flush, sync, rename, sync the folder. On failure the old file is left as it was and
    // false returned.
    bool writeStringToFile(const std::string& data, const std::string& fullPath) const;
    bool writeDataToFile(const std::vector<unsigned char>& data, const std::string& fullPath) const;
    // The same, for content that comes in pieces: produce is handed a writer to call for each
    // piece (which answers false once a write failed) and answers whether all went well. Nothing
    // replaces the file unless produce answers true and every piece was written.
    using PieceWriter = std::function<bool(const unsigned char* data, size_t size)>;
    bool writeStreamToFile(const std::string& fullPath, const std::function<bool(const PieceWriter&)>& produce) const;
    // Several files replaced by one save: each is written to its temporary and synced, then all
    // are renamed, then each folder is synced once (one sync per file and one per folder, not
    // two per file). After a crash at any point every file holds its old or its new content,
    // whole. A file that cannot be written keeps its old content (logged) and stops none of the
    // others. Whether each file was replaced, in the order given.
    struct Replacement {
        std::string fullPath;
        std::function<bool(const PieceWriter&)> produce;
    };
    std::vector<bool> replaceFiles(const std::vector<Replacement>& replacements) const;
    // The syncs the writes of this process have made, of files and of folders, and the files
    // they replaced.
    struct SyncCount {
        unsigned long files = 0;
        unsigned long folders = 0;
        unsigned long replaced = 0;
    };
    static SyncCount syncCount();
    // Removes the temporary files that writes left in the folder when the process was killed
    // before their rename: those of the one file (an absolute path), or those of every file whose
    // name the filter accepts. Returns how many went (each is logged). Call before the run's
    // first write of those files.
    int removeTemporaryFiles(const std::string& fullPath) const;
    int removeTemporaryFiles(const std::string& folder, const std::function<bool(const std::string&)>& ofFile) const;

    // A saved file read with a bound, so that a huge one is never read whole.
    enum class BoundedRead {
        READ,        // text holds the file
        ABSENT,      // nothing at the path
        UNREADABLE,  // something that is not a regular file, or a read that did not succeed
        TOO_LARGE,   // more than the limit; text is left empty
    };
    BoundedRead readFileUpTo(const std::string& fullPath, size_t limit, std::string& text) const;
    // The first free name "<fullPath>.<mark>-<n>", n counting from 1, for a copy kept aside, so
    // that a later one never replaces an earlier one.
    std::string asideName(const std::string& fullPath, const std::string& mark) const;
    // Renames the file to asideName(fullPath, mark): that name, or "" with `problem` set when the
    // rename did not succeed (the file then stays where it was).
    std::string keepAside(const std::string& fullPath, const std::string& mark, std::string& problem) const;

    // The writable folder, always ending with '/'. Set by the host; created when missing.
    std::string getWritablePath() const { return _writablePath; }
    void setWritablePath(const std::string& path);

private:
    FileUtils();
    std::string absoluteFolder(const std::string& path) const;
    std::string searchFor(const std::string& filename) const;
    void forgetLookups();
    // The content written to a new temporary beside the file, synced and closed: the temporary's
    // name, or "" (logged unless the producer gave up) with nothing left behind.
    std::string writeTemporary(const std::string& fullPath, const std::function<bool(const PieceWriter&)>& produce) const;
    // The temporary renamed over the file; false (logged, the temporary removed) when it cannot be.
    bool replaceWithTemporary(const std::string& temporary, const std::string& fullPath) const;

    std::string _resourceRoot;
    std::string _writablePath;
    std::vector<std::string> _searchPaths;

    // Relative name -> full path ("" for a miss). Guarded, as a write may come from any thread;
    // the generation tells a lookup that finished after a change not to store its stale answer.
    mutable std::mutex _lookupMutex;
    mutable std::unordered_map<std::string, std::string> _lookups;
    mutable unsigned long _lookupGeneration = 0;
};

}  // namespace engine
