/*
 * Keeps track of the picture a sprite shows and the size it takes up. The factories pair a new
 * object with an init method, and those given a picture go through setTextureFile or
 * setSpriteFrame. These two change file name, texture, rectangle, frame and content size together,
 * so that the fields agree with each other.
 */
#include "engine/core/Sprite.h"

#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/io/SpriteFrameCache.h"
#include "engine/io/TextureCache.h"

namespace engine {

Sprite* Sprite::create() { return engine::finishCreate(new Sprite()); }

Sprite* Sprite::create(const std::string& file) {
    // initWithFile is overloaded, so a typed member pointer is needed to pick the version before
    // it goes to the template.
    bool (Sprite::*init)(const std::string&) = &Sprite::initWithFile;
    return engine::finishCreate(new Sprite(), init, file);
}

Sprite* Sprite::create(const std::string& file, const Rect& rect) {
    bool (Sprite::*init)(const std::string&, const Rect&) = &Sprite::initWithFile;
    return engine::finishCreate(new Sprite(), init, file, rect);
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& frameName) {
    SpriteFrame* frame = SpriteFrameCache::getInstance().getSpriteFrameByName(frameName);
    if (!frame) {
        log("Sprite: no sprite frame \"%s\"", frameName.c_str());
        return nullptr;
    }
    return createWithSpriteFrame(frame);
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return engine::finishCreate(new Sprite(), &Sprite::initWithSpriteFrame, frame);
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
    // Must come after setTextureFile, which resets the rectangle and size to the whole picture.
    setTextureRect(rect);
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) {
        log("Sprite: null sprite frame");
        return false;
    }
    if (!init()) return false;
    setSpriteFrame(frame);
    return true;
}

Node::Description Sprite::describe() const {
    // The frame's name comes first, because with a frame set _textureFile only names the sheet.
    return {"Sprite", _spriteFrame ? _spriteFrame->getName() : _textureFile};
}

void Sprite::setTextureFile(const std::string& file) {
    // Without this, getSpriteFrame and describe would go on reporting the old frame.
    _spriteFrame = nullptr;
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

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) {
        log("Sprite: null sprite frame ignored");
        return;
    }
    RefPtr<SpriteFrame> keep(frame);  // the frame may be our own, or only the cache's
    _textureFile = frame->getTextureFilename();
    _texture = TextureCache::getInstance().addImage(_textureFile);
    _textureRect = frame->getRect();
    // The untrimmed size can exceed the rectangle: a 64 x 64 picture trimmed to 40 x 50 still
    // gives a 64 x 64 sprite.
    setContentSize(frame->getOriginalSize());
    _spriteFrame = keep;
}

}  // namespace engine
