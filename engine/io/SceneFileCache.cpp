#include "engine/io/SceneFileCache.h"

#include <filesystem>

#include "engine/io/FileUtils.h"
#include "engine/io/SceneFileReader.h"

namespace engine {

namespace {
std::unique_ptr<SceneFileCache>& instanceSlot() {
    static std::unique_ptr<SceneFileCache> instance;
    return instance;
}

// The key of a found file: a change is matched to it by comparing normal paths, and only a name
// with "." or ".." parts (or an absolute name written so) resolves to a path that is not one.
std::string keyFor(const std::string& path) {
    if (path.find("/.") == std::string::npos && path.find("//") == std::string::npos) return path;
    return std::filesystem::path(path).lexically_normal().string();
}
}  // namespace

SceneFileCache& SceneFileCache::getInstance() {
    auto& slot = instanceSlot();
    if (!slot) slot.reset(new SceneFileCache());
    return *slot;
}

void SceneFileCache::destroyInstance() {
    instanceSlot().reset();
}

SceneFileCache::SceneFileCache() {
    static std::once_flag listening;
    std::call_once(listening, [] { FileUtils::addChangeListener(&SceneFileCache::onFileChanged); });
}

void SceneFileCache::onFileChanged(const std::string& changed) {
    if (SceneFileCache* cache = instanceSlot().get()) cache->forget(changed);
}

std::shared_ptr<const SceneFileNode> SceneFileCache::tree(const std::string& file) {
    const std::string path = FileUtils::getInstance().fullPathForFilename(file);
    const std::string key = path.empty() ? path : keyFor(path);
    unsigned long generation = 0;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        if (!key.empty()) {
            auto found = _trees.find(key);
            if (found != _trees.end()) return found->second;
        }
        generation = _generation;
    }
    // The file found above, not looked up again; a missing file is logged by the reader, as is a
    // bad one, at every read.
    std::shared_ptr<const SceneFileNode> read(
        path.empty() ? SceneFileReader::readFile(file)
                     : SceneFileReader::readString(FileUtils::getInstance().getStringFromFile(path), file));
    if (!read || key.empty()) return read;
    std::lock_guard<std::mutex> lock(_mutex);
    if (generation == _generation) _trees.emplace(key, read);
    return read;
}

size_t SceneFileCache::size() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _trees.size();
}

void SceneFileCache::forget(const std::string& changed) {
    std::lock_guard<std::mutex> lock(_mutex);
    ++_generation;
    if (changed.empty()) {
        _trees.clear();
        return;
    }
    // The keys that start with the changed path lie together from its place on; of those, the
    // file itself and the files below it as a folder are concerned.
    const bool folder = changed.back() == '/';
    for (auto it = _trees.lower_bound(changed);
         it != _trees.end() && it->first.compare(0, changed.size(), changed) == 0;) {
        const std::string& key = it->first;
        if (folder || key.size() == changed.size() || key[changed.size()] == '/') {
            it = _trees.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
