/*
 * Maps a frame in pixels onto the design resolution by one uniform scale. An accepted change of
 * either size ends in updateScale(), and the visible size and origin are worked out from the
 * stored scale on request. The context attributes live apart from the views, in one process-wide
 * value.
 */
#include "engine/platform/GLView.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace engine {

namespace {
GLView::GLContextAttrs& contextAttrs() {
    static GLView::GLContextAttrs attrs;
    return attrs;
}
}  // namespace

void GLView::setGLContextAttrs(const GLContextAttrs& attrs) { contextAttrs() = attrs; }

GLView::GLContextAttrs GLView::getGLContextAttrs() { return contextAttrs(); }

GLView* GLView::create(const std::string& name) {
    auto* view = new GLView();
    view->_name = name;
    view->autoreleaseRef();
    return view;
}

GLView* GLView::createWithRect(const std::string& name, const Rect& rect, float frameZoomFactor) {
    auto* view = new GLView();
    view->_name = name;
    view->_frameZoomFactor = frameZoomFactor;
    // Only the size of the rect is used; its origin plays no part.
    view->_frameSize = rect.size;
    view->autoreleaseRef();
    return view;
}

void GLView::setFrameSize(float width, float height) {
    _frameSize = Size(width, height);
    updateScale();
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    if (width <= 0.0f || height <= 0.0f) {
        log("GLView: design resolution %g x %g ignored", static_cast<double>(width), static_cast<double>(height));
        return;
    }
    _designSize = Size(width, height);
    _hasDesignSize = true;
    _policy = policy;
    updateScale();
}

Size GLView::getDesignResolutionSize() const { return _hasDesignSize ? _designSize : _frameSize; }

void GLView::updateScale() {
    if (!_hasDesignSize || _frameSize.width <= 0.0f || _frameSize.height <= 0.0f) {
        _scale = 1.0f;
        return;
    }
    // The larger ratio wins: a 640 x 1385 frame with a 320 x 480 design gives max(2, 2.885) =
    // 2.885, so the height fits exactly and the width overflows.
    _scale = std::max(_frameSize.width / _designSize.width, _frameSize.height / _designSize.height);
}

Size GLView::getVisibleSize() const {
    if (!_hasDesignSize || _scale <= 0.0f) return getDesignResolutionSize();
    return Size(_frameSize.width / _scale, _frameSize.height / _scale);
}

Vec2 GLView::getVisibleOrigin() const {
    if (!_hasDesignSize) return Vec2::ZERO;
    Size visible = getVisibleSize();
    // For a 640 x 1385 frame and a 320 x 480 design the visible width is 221.8, so the origin is
    // (320 - 221.8) / 2 = 49.1 in x and 0 in y.
    return Vec2((_designSize.width - visible.width) / 2.0f, (_designSize.height - visible.height) / 2.0f);
}

}  // namespace engine
