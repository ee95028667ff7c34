/*
 * Creates sprite frames: create copies its arguments into a new object and marks it for
 * autorelease, so the caller does not own the returned pointer.
 */
#include "engine/io/SpriteFrame.h"

namespace engine {

SpriteFrame* SpriteFrame::create(const std::string& name, const std::string& textureFile, const Rect& rect,
                                 bool rotated, const Vec2& offset, const Size& originalSize) {
    auto* frame = new SpriteFrame();
    frame->_name = name;
    frame->_textureFile = textureFile;
    frame->_rect = rect;
    frame->_rotated = rotated;
    frame->_offset = offset;
    frame->_originalSize = originalSize;
    frame->autoreleaseRef();
    return frame;
}

}  // namespace engine
