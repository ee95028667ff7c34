#pragma once
// One picture inside a sprite sheet: where it sits in the sheet's texture and how it was trimmed.

#include <string>

#include "engine/base/Rect.h"
#include "engine/base/Ref.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

namespace engine {

class SpriteFrame : public Ref {
public:
    // Autoreleased.
    static SpriteFrame* create(const std::string& name, const std::string& textureFile, const Rect& rect,
                               bool rotated, const Vec2& offset, const Size& originalSize);

    const std::string& getName() const { return _name; }
    // The sheet's picture (a full path when the sheet's folder holds it).
    const std::string& getTextureFilename() const { return _textureFile; }
    // In the texture, in pixels; when rotated the picture lies turned 90 degrees clockwise.
    const Rect& getRect() const { return _rect; }
    bool isRotated() const { return _rotated; }
    // The trimmed picture's centre relative to the untrimmed one's.
    const Vec2& getOffset() const { return _offset; }
    // The untrimmed size.
    const Size& getOriginalSize() const { return _originalSize; }

private:
    SpriteFrame() = default;

    std::string _name;
    std::string _textureFile;
    Rect _rect;
    bool _rotated = false;
    Vec2 _offset;
    Size _originalSize;
};

}  // namespace engine
