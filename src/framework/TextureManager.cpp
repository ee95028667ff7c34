/*
 * Queues the current stage's sprite sheets for asynchronous loading and counts the callbacks. The
 * first getInstance call creates the manager, and its init starts loading at once, so GameManager
 * must already hold the right stage.
 */
#include "framework/TextureManager.h"

#include <vector>

#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/io/TextureCache.h"
#include "framework/GameManager.h"

namespace {

TextureManager* instance = nullptr;

const std::vector<std::vector<const char*>> SHEETS_BY_STAGE = {
    {"SpriteSheet1.plist", "SpriteSheet2.plist"},
    {"SpriteSheet3.plist"},
    {"SpriteSheet4.plist"},
    {"SpriteSheet5.plist"},
    {"SpriteSheet6.plist", "SpriteSheet7.plist"},
    {"SpriteSheet8.plist", "SpriteSheet9.plist"},
};

}  // namespace

TextureManager* TextureManager::getInstance() {
    if (!instance) {
        instance = new TextureManager();
        instance->init();
    }
    return instance;
}

void TextureManager::destroyInstance() {
    if (!instance) return;
    auto* manager = instance;
    // Cleared before the release, so getInstance cannot return the manager being released.
    instance = nullptr;
    manager->releaseRef();
}

bool TextureManager::init() {
    if (!engine::Node::init()) return false;
    loadResource("");
    return true;
}

void TextureManager::loadResource(const std::string&) {
    int stage = GameManager::getInstance()->getStage();
    if (stage < 1 || stage > static_cast<int>(SHEETS_BY_STAGE.size())) {
        engine::log("TextureManager::loadResource: no sheets for stage %d", stage);
        return;
    }
    // Stages count from 1: stage 5 reads index 4 and queues two sheets.
    for (const char* sheet : SHEETS_BY_STAGE[static_cast<size_t>(stage - 1)]) {
        // The captured RefPtr keeps the manager alive for the callback, even if destroyInstance
        // runs first.
        engine::TextureCache::getInstance().addImageAsync(
            sheet, [self = engine::RefPtr<TextureManager>(this)](engine::Texture2D* texture) {
                self->didLoadResource(texture);
            });
    }
    engine::log("%d 読み込みました", stage);
}

void TextureManager::didLoadResource(engine::Texture2D*) {
    ++loadCount;
    engine::log("%d", loadCount);
}
