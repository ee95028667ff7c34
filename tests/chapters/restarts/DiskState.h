#pragma once
// What a data folder holds, read whole: its top-level files (the tables and the key-value store;
// the asset packs' marker folders are left alone). An app ended at a frame leaves exactly what is
// on disk then, so a copy of the folder at that frame is the save the next start finds.

#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace restarts {

class DiskState {
public:
    static DiskState read(const std::string& folder);
    // A cheap look at the folder that changes with every save: each file's name, size, time and
    // inode (the game saves through a rename, which gives the file a new inode).
    static std::string signature(const std::string& folder);

    // The folder's top-level files replaced by these.
    void restore(const std::string& folder) const;
    // The progress the files hold, as a key: the store's play counters (the touch count and the
    // play time, which only the counters' own screens read) left out.
    size_t progressKey() const;
    // The names of the files whose progress differs from `other`'s.
    std::vector<std::string> differences(const DiskState& other) const;
    const std::map<std::string, std::string>& files() const { return contents; }

private:
    std::string progressOf(const std::string& name) const;

    std::map<std::string, std::string> contents;
};

}  // namespace restarts
