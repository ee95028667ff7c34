#pragma once
// The scene files' trees, read once per process: a scene file is read only, so the layers that
// open it again and again (a close-up opened by every tap on its spot) build from the tree the
// first read made instead of parsing the text anew.
//
// Trees are known by the file's full path. One is forgotten when FileUtils::noteFileChanged (or a
// write, removal or rename through FileUtils) names the file or a folder above it, and all are
// forgotten when the search paths, the resource root or the writable folder change and when
// FileUtils is destroyed, as FileUtils' own lookups are. A file that cannot be read or is bad is
// not remembered: every read of it logs its line again.

#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "engine/io/SceneFileNode.h"

namespace engine {

class SceneFileCache {
public:
    static SceneFileCache& getInstance();
    static void destroyInstance();

    // The tree of the file found through FileUtils, read on first use; null, with the reader's
    // log line, when the file is missing or bad. The tree is shared: it stays whole for its
    // holder even when the cache forgets it meanwhile.
    std::shared_ptr<const SceneFileNode> tree(const std::string& file);

    // How many trees are remembered.
    size_t size() const;

private:
    SceneFileCache();
    // "" forgets every tree; otherwise the file at that full path, or every file below it.
    void forget(const std::string& changed);
    static void onFileChanged(const std::string& changed);

    // Guarded, as a change may be noted on any thread; the generation tells a read that finished
    // after a change not to store what it read.
    mutable std::mutex _mutex;
    // Ordered, so that a changed folder finds the files below it as one range.
    std::map<std::string, std::shared_ptr<const SceneFileNode>> _trees;
    unsigned long _generation = 0;
};

}  // namespace engine
