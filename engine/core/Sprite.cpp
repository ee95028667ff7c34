#include "engine/core/Sprite.h"

#include "engine/io/TextureCache.h"

namespace engine {

Sprite* Sprite::create() {
    auto* sprite = new Sprite();
    if (sprite->init()) {
        sprite->autoreleaseRef();
        return sprite;
    }
    delete sprite;
    return nullptr;
}

Sprite* Sprite::create(const std::string& file) {
    auto* sprite = new Sprite();
    if (sprite->initWithFile(file)) {
        sprite->autoreleaseRef();
        return sprite;
    }
    delete sprite;
    return nullptr;
}

Sprite* Sprite::create(const std::string& file, const Rect& rect) {
    auto* sprite = new Sprite();
    if (sprite->initWithFile(file, rect)) {
        sprite->autoreleaseRef();
        return sprite;
    }
    delete sprite;
    return nullptr;
}

bool Sprite::init() {
    _anchorPoint = Vec2::ANCHOR_MIDDLE;
    return true;
}

bool Sprite::initWithFile(const std::string& file) {
    if (!init()) return false;
    setTextureFile(file);
    return true;
}

bool Sprite::initWithFile(const std::string& file, const Rect& rect) {
    if (!init()) return false;
    setTextureFile(file);
    setTextureRect(rect);
    return true;
}

Node::Description Sprite::describe() const { return {"Sprite", _textureFile}; }

void Sprite::setTextureFile(const std::string& file) {
    _textureFile = file;
    _texture = file.empty() ? nullptr : TextureCache::getInstance().addImage(file);
    Size size = _texture ? _texture->getContentSize() : Size::ZERO;
    _textureRect = Rect(Vec2::ZERO, size);
    setContentSize(size);
}

void Sprite::setTextureRect(const Rect& rect) {
    _textureRect = rect;
    setContentSize(rect.size);
}

}  // namespace engine
