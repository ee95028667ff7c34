#pragma once
// The render view: the frame (screen) size in pixels and the design resolution the game works in.
//
// NO_BORDER fills the screen and crops what overflows: scale = max(frameW / designW,
// frameH / designH); the visible size is frame / scale and the visible origin
// (design - visible) / 2. Before a design resolution is set, design and visible sizes equal the
// frame size.

#include <string>

#include "engine/base/Rect.h"
#include "engine/base/Ref.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

namespace engine {

enum class ResolutionPolicy { NO_BORDER };

class GLView : public Ref {
public:
    // Bits per channel and buffer asked of the rendering context; kept for the host to apply.
    struct GLContextAttrs {
        int redBits = 0;
        int greenBits = 0;
        int blueBits = 0;
        int alphaBits = 0;
        int depthBits = 0;
        int stencilBits = 0;
        bool operator==(const GLContextAttrs&) const = default;
    };
    // Process-wide: the delegate sets them before any view exists. All 0 until set.
    static void setGLContextAttrs(const GLContextAttrs& attrs);
    static GLContextAttrs getGLContextAttrs();

    // Frame 640 x 1385.
    static GLView* create(const std::string& name);
    static GLView* createWithRect(const std::string& name, const Rect& rect, float frameZoomFactor = 1.0f);

    const std::string& getViewName() const { return _name; }
    float getFrameZoomFactor() const { return _frameZoomFactor; }

    void setFrameSize(float width, float height);
    const Size& getFrameSize() const { return _frameSize; }

    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    Size getDesignResolutionSize() const;
    ResolutionPolicy getResolutionPolicy() const { return _policy; }

    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    // Frame pixels per design point (1 before a design resolution is set).
    float getScaleX() const { return _scale; }
    float getScaleY() const { return _scale; }

protected:
    GLView() = default;
    void updateScale();

    std::string _name;
    float _frameZoomFactor = 1.0f;
    Size _frameSize{640.0f, 1385.0f};
    Size _designSize;
    bool _hasDesignSize = false;
    ResolutionPolicy _policy = ResolutionPolicy::NO_BORDER;
    float _scale = 1.0f;
};

}  // namespace engine
