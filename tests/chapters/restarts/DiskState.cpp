/*
 * Copies a folder's top-level regular files into memory, keyed by file name, and can write such a
 * copy back. The signature reads only file metadata, so a caller that polls the folder can skip
 * the full read while nothing has changed. Keys and differences work on the loaded bytes instead,
 * after the play counters have been dropped from the key-value store. Two copies can therefore
 * have different bytes and still count as the same progress.
 */
#include "DiskState.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <nlohmann/json.hpp>

namespace restarts {

namespace fs = std::filesystem;

DiskState DiskState::read(const std::string& folder) {
    DiskState state;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        state.contents[entry.path().filename().string()] =
            std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    return state;
}

// An empty result stands for a folder that cannot be opened as well as for one without regular
// files.
std::string DiskState::signature(const std::string& folder) {
    std::string out;
    DIR* dir = opendir(folder.c_str());
    if (!dir) return out;
    const int fd = dirfd(dir);
    while (const dirent* entry = readdir(dir)) {
        struct stat st {};
        // Skips just "." and ".."; other names that begin with a dot are still counted.
        if (entry->d_name[0] == '.' && (entry->d_name[1] == '\0' || (entry->d_name[1] == '.' && entry->d_name[2] == '\0')))
            continue;
        // A file that vanishes between the listing and this call is skipped as well. Links are not
        // followed, so a symbolic link never counts as a regular file here.
        if (fstatat(fd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)) continue;
        out += entry->d_name;
        out += ':' + std::to_string(st.st_ino) + ':' + std::to_string(st.st_size) + ':' +
               std::to_string(st.st_mtim.tv_sec) + '.' + std::to_string(st.st_mtim.tv_nsec) + ';';
    }
    closedir(dir);
    return out;
}

// Existing files go first, so a file that is absent from the copy does not survive the restore.
// Subfolders stay untouched.
void DiskState::restore(const std::string& folder) const {
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file()) fs::remove(entry.path());
    for (const auto& [name, content] : contents) {
        std::ofstream out(fs::path(folder) / name, std::ios::binary);
        out << content;
    }
}

// The name must be among the loaded files, since at() throws otherwise.
std::string DiskState::progressOf(const std::string& name) const {
    const std::string& content = contents.at(name);
    if (name != "UserDefault.json") return content;
    // With exceptions off, a half-written store gives a discarded value, and its raw text is then
    // compared instead.
    nlohmann::json store = nlohmann::json::parse(content, nullptr, false);
    if (store.is_discarded() || !store.is_object()) return content;
    store.erase("touch");
    store.erase("time");
    // The dump orders keys and drops the original spacing, so neither can make two stores differ.
    return store.dump();
}

size_t DiskState::progressKey() const {
    std::string all;
    // The map iterates in name order, so the key does not depend on the order in which the folder
    // listed its files.
    for (const auto& [name, content] : contents) all += name + '\n' + progressOf(name) + '\n';
    return std::hash<std::string>()(all);
}

std::vector<std::string> DiskState::differences(const DiskState& other) const {
    std::vector<std::string> names;
    // The count check must come first, because progressOf throws for a name the other state lacks.
    for (const auto& [name, content] : contents)
        if (!other.contents.count(name) || other.progressOf(name) != progressOf(name)) names.push_back(name);
    for (const auto& [name, content] : other.contents)
        if (!contents.count(name)) names.push_back(name);
    return names;
}

}  // namespace restarts
