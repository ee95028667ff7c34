#pragma once
// A picture from a file. Nothing is decoded: the sprite keeps the file name (what a renderer would
// bind), holds its texture from the TextureCache (so removal from the cache never breaks it) and
// has a content size — the rectangle given, else the texture's header size (0 x 0 for a missing
// file, which the cache logs). A sprite may also show a sprite frame from the SpriteFrameCache: its
// sheet's picture, the frame's rectangle and the frame's untrimmed size.

#include <string>

#include "engine/base/Rect.h"
#include "engine/base/RefPtr.h"
#include "engine/core/Node.h"
#include "engine/io/SpriteFrame.h"
#include "engine/io/Texture2D.h"

namespace engine {

class Sprite : public Node {
public:
    static Sprite* create();
    static Sprite* create(const std::string& file);
    // The part `rect` of the picture; content size = rect's size.
    static Sprite* create(const std::string& file, const Rect& rect);
    // Null, with a log line, when the cache has no frame of that name.
    static Sprite* createWithSpriteFrameName(const std::string& frameName);
    // Null, with a log line, for a null frame.
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);

    bool init() override;
    virtual bool initWithFile(const std::string& file);
    virtual bool initWithFile(const std::string& file, const Rect& rect);
    virtual bool initWithSpriteFrame(SpriteFrame* frame);
    Description describe() const override;

    // The one place a sprite's picture changes: sets the file and the content size from the
    // texture. "" clears the picture.
    virtual void setTextureFile(const std::string& file);
    const std::string& getTextureFile() const { return _textureFile; }
    // Null when no picture is set or the file is missing.
    Texture2D* getTexture() const { return _texture.get(); }
    // The part of the picture shown; sets the content size.
    virtual void setTextureRect(const Rect& rect);
    const Rect& getTextureRect() const { return _textureRect; }

    // Shows the frame: the texture file becomes the sheet's picture, the texture rect the frame's
    // and the content size its untrimmed size. Null is ignored with a log line.
    virtual void setSpriteFrame(SpriteFrame* frame);
    // The frame shown, null when the picture came from a file.
    SpriteFrame* getSpriteFrame() const { return _spriteFrame.get(); }

    void setFlippedX(bool flipped) { _flippedX = flipped; }
    void setFlippedY(bool flipped) { _flippedY = flipped; }
    bool isFlippedX() const { return _flippedX; }
    bool isFlippedY() const { return _flippedY; }

protected:
    Sprite() = default;

    std::string _textureFile;
    RefPtr<Texture2D> _texture;
    RefPtr<SpriteFrame> _spriteFrame;
    Rect _textureRect;
    bool _flippedX = false;
    bool _flippedY = false;
};

}  // namespace engine
