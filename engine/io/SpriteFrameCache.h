#pragma once
// Sprite frames by name, read from sprite-sheet property lists.
//
// A sheet is a dict with "frames" (frame name -> dict with "frame" or "textureRect",
// "rotated" or "textureRotated", "offset" or "spriteOffset", "sourceSize" or
// "spriteSourceSize") and optionally "metadata" -> "textureFileName", a picture in the sheet's
// folder. Without it the picture is the sheet's name with ".png".

#include <map>
#include <string>
#include <vector>

#include "engine/base/Map.h"
#include "engine/io/SpriteFrame.h"

namespace engine {

class SpriteFrameCache {
public:
    static SpriteFrameCache& getInstance();
    static void destroyInstance();

    // False, with a log line, when the sheet is missing or unreadable. Loading a sheet twice is a
    // no-op. A frame without a readable rectangle is skipped with a log line; a frame name
    // already known is replaced by the newer sheet's frame.
    bool addSpriteFramesWithFile(const std::string& plist);
    bool isSpriteFramesWithFileLoaded(const std::string& plist) const;
    // Removes the frames that sheet added (frames since replaced by another sheet stay).
    void removeSpriteFramesFromFile(const std::string& plist);
    void removeSpriteFrames();

    // Null when unknown.
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    size_t getSpriteFrameCount() const { return _frames.size(); }

private:
    SpriteFrameCache() = default;
    std::string keyFor(const std::string& plist) const;

    Map<std::string, SpriteFrame*> _frames;
    // Sheet (full path) -> the names of the frames it added; frame name -> the sheet it came from.
    std::map<std::string, std::vector<std::string>> _sheets;
    std::map<std::string, std::string> _owners;
};

}  // namespace engine
