#include "engine/io/SpriteFrameCache.h"

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/io/PlistReader.h"

namespace engine {

namespace {
std::unique_ptr<SpriteFrameCache>& instanceSlot() {
    static std::unique_ptr<SpriteFrameCache> instance;
    return instance;
}

// The first of the keys that the frame dict has.
const PlistValue* findEither(const PlistValue& dict, const char* key, const char* otherKey) {
    const PlistValue* value = dict.find(key);
    return value ? value : dict.find(otherKey);
}

std::string textureFileFor(const PlistValue& sheet, const std::string& plistPath) {
    std::filesystem::path path(plistPath);
    std::string name;
    if (const PlistValue* metadata = sheet.find("metadata")) {
        if (const PlistValue* file = metadata->find("textureFileName")) name = file->asString();
    }
    if (name.empty()) return path.replace_extension(".png").string();
    return (path.parent_path() / name).string();
}
}  // namespace

SpriteFrameCache& SpriteFrameCache::getInstance() {
    auto& slot = instanceSlot();
    if (!slot) slot.reset(new SpriteFrameCache());
    return *slot;
}

void SpriteFrameCache::destroyInstance() {
    instanceSlot().reset();
}

std::string SpriteFrameCache::keyFor(const std::string& plist) const {
    std::string path = FileUtils::getInstance().fullPathForFilename(plist);
    return path.empty() ? plist : path;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    std::string path = FileUtils::getInstance().fullPathForFilename(plist);
    if (path.empty()) {
        log("SpriteFrameCache: sprite sheet not found: %s", plist.c_str());
        return false;
    }
    if (_sheets.count(path)) return true;
    std::optional<PlistValue> sheet = PlistReader::readFile(path);
    if (!sheet) return false;
    const PlistValue* frames = sheet->find("frames");
    if (!frames || !frames->isDict()) {
        log("%s: sprite sheet without a \"frames\" dict", plist.c_str());
        return false;
    }
    std::string textureFile = textureFileFor(*sheet, path);
    std::vector<std::string>& names = _sheets[path];
    for (const auto& [name, frame] : frames->entries()) {
        const PlistValue* rectValue = findEither(frame, "frame", "textureRect");
        std::optional<Rect> rect = rectValue ? PlistReader::parseRect(rectValue->asString()) : std::nullopt;
        if (!rect) {
            log("%s: frame %s has no readable \"frame\" rectangle; skipped", plist.c_str(), name.c_str());
            continue;
        }
        bool rotated = false;
        if (const PlistValue* value = findEither(frame, "rotated", "textureRotated")) rotated = value->asBool();
        Vec2 offset;
        if (const PlistValue* value = findEither(frame, "offset", "spriteOffset")) {
            if (auto point = PlistReader::parsePoint(value->asString())) {
                offset = *point;
            } else {
                log("%s: frame %s has an unreadable offset; using {0,0}", plist.c_str(), name.c_str());
            }
        }
        Size originalSize = rect->size;
        if (const PlistValue* value = findEither(frame, "sourceSize", "spriteSourceSize")) {
            if (auto size = PlistReader::parseSize(value->asString())) {
                originalSize = *size;
            } else {
                log("%s: frame %s has an unreadable source size; using its rectangle's", plist.c_str(), name.c_str());
            }
        }
        auto owner = _owners.find(name);
        if (owner != _owners.end() && owner->second != path) {
            log("SpriteFrameCache: frame %s from %s replaces the one from %s", name.c_str(), path.c_str(),
                owner->second.c_str());
        }
        _frames.insert(name, SpriteFrame::create(name, textureFile, *rect, rotated, offset, originalSize));
        _owners[name] = path;
        names.push_back(name);
    }
    return true;
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& plist) const {
    return _sheets.count(keyFor(plist)) != 0;
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
    auto sheet = _sheets.find(keyFor(plist));
    if (sheet == _sheets.end()) return;
    for (const std::string& name : sheet->second) {
        auto owner = _owners.find(name);
        if (owner == _owners.end() || owner->second != sheet->first) continue;
        _owners.erase(owner);
        _frames.erase(name);
    }
    _sheets.erase(sheet);
}

void SpriteFrameCache::removeSpriteFrames() {
    _frames.clear();
    _sheets.clear();
    _owners.clear();
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    return _frames.at(name);
}

}  // namespace engine
