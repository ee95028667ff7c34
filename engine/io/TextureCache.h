#pragma once
// The texture cache: one Texture2D per picture file, known by the file's full path.
//
// The cache holds one reference to each texture. Nodes that show a texture hold their own
// (RefPtr<Texture2D>), so removing a texture from the cache never breaks a node still showing it.

#include <functional>
#include <string>
#include <unordered_set>

#include "engine/base/Map.h"
#include "engine/io/Texture2D.h"

namespace engine {

class TextureCache {
public:
    using Callback = std::function<void(Texture2D*)>;

    static TextureCache& getInstance();
    static void destroyInstance();

    // The texture for a file found through FileUtils (or an absolute path), loaded on first use.
    // Null when the file does not exist, logged once per name until FileUtils hears of a change
    // of files, not at every build of a screen that shows the picture.
    Texture2D* addImage(const std::string& file);
    // Loads on a later frame: posts a main-thread task that adds the image and calls back with
    // the texture, or with null for a missing file.
    void addImageAsync(const std::string& file, Callback callback);

    // Accepts the name the texture was added with or its full path; null when not cached.
    Texture2D* getTextureForKey(const std::string& key) const;

    // The cache drops its reference; an unknown texture or key is a no-op.
    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& key);
    // Drops the textures that nobody but the cache holds.
    void removeUnusedTextures();
    void removeAllTextures();

    size_t getTextureCount() const { return _textures.size(); }

private:
    TextureCache();
    // The cache key for a name: its full path when the file is found, else the name itself.
    std::string keyFor(const std::string& file) const;
    void logMissing(const std::string& file);

    Map<std::string, Texture2D*> _textures;
    // The missing names logged since the file change counted in _missingSince.
    std::unordered_set<std::string> _loggedMissing;
    unsigned long _missingSince = 0;
};

}  // namespace engine
