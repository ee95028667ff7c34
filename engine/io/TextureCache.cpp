#include "engine/io/TextureCache.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/TaskQueue.h"
#include "engine/io/FileUtils.h"

namespace engine {

namespace {
std::unique_ptr<TextureCache>& instanceSlot() {
    static std::unique_ptr<TextureCache> instance;
    return instance;
}

// The file changes FileUtils told of, on any thread: a picture missing before one may be there
// after it, or go missing anew.
std::atomic<unsigned long> fileChanges{0};

void countFileChange(const std::string&) { ++fileChanges; }
}  // namespace

TextureCache::TextureCache() : _missingSince(fileChanges.load()) {
    static std::once_flag listening;
    std::call_once(listening, [] { FileUtils::addChangeListener(&countFileChange); });
}

TextureCache& TextureCache::getInstance() {
    auto& slot = instanceSlot();
    if (!slot) slot.reset(new TextureCache());
    return *slot;
}

void TextureCache::destroyInstance() {
    instanceSlot().reset();
}

std::string TextureCache::keyFor(const std::string& file) const {
    std::string path = FileUtils::getInstance().fullPathForFilename(file);
    return path.empty() ? file : path;
}

Texture2D* TextureCache::addImage(const std::string& file) {
    std::string path = FileUtils::getInstance().fullPathForFilename(file);
    if (path.empty()) {
        logMissing(file);
        return nullptr;
    }
    if (Texture2D* cached = _textures.at(path)) return cached;
    Texture2D* texture = Texture2D::create(path);
    if (!texture) return nullptr;
    _textures.insert(path, texture);
    return texture;
}

void TextureCache::logMissing(const std::string& file) {
    const unsigned long changes = fileChanges.load();
    if (changes != _missingSince) {
        _loggedMissing.clear();
        _missingSince = changes;
    }
    if (_loggedMissing.insert(file).second) log("TextureCache: file not found: %s", file.c_str());
}

void TextureCache::addImageAsync(const std::string& file, Callback callback) {
    // The instance is looked up when the task runs: the cache may have been replaced meanwhile.
    TaskQueue::getInstance().post([file, callback = std::move(callback)]() {
        Texture2D* texture = TextureCache::getInstance().addImage(file);
        if (callback) callback(texture);
    });
}

Texture2D* TextureCache::getTextureForKey(const std::string& key) const {
    if (Texture2D* texture = _textures.at(keyFor(key))) return texture;
    // A cached file that has since disappeared is still known by its path.
    return _textures.at(key);
}

void TextureCache::removeTexture(Texture2D* texture) {
    if (!texture) return;
    for (const auto& entry : _textures) {
        if (entry.second == texture) {
            std::string key = entry.first;
            _textures.erase(key);
            return;
        }
    }
}

void TextureCache::removeTextureForKey(const std::string& key) {
    std::string resolved = keyFor(key);
    if (_textures.contains(resolved)) {
        _textures.erase(resolved);
    } else {
        _textures.erase(key);
    }
}

void TextureCache::removeUnusedTextures() {
    std::vector<std::string> unused;
    for (const auto& entry : _textures) {
        if (entry.second->getReferenceCount() == 1) unused.push_back(entry.first);
    }
    for (const std::string& key : unused) _textures.erase(key);
}

void TextureCache::removeAllTextures() {
    _textures.clear();
}

}  // namespace engine
