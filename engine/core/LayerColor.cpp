/*
 * Builds a layer whose colour comes from a Color4B, splitting it into the node's colour (rgb) and
 * its opacity (alpha). The shorter init forms fill in transparent black or the Director's window
 * size and end in the three-argument initWithColor, which runs Layer::init before it sets
 * anything. The changeWidth family only sets a new content size.
 */
#include "engine/core/LayerColor.h"

#include "engine/base/Create.h"
#include "engine/core/Director.h"

namespace engine {

LayerColor* LayerColor::create() { return engine::finishCreate(new LayerColor()); }

LayerColor* LayerColor::create(const Color4B& color) {
    // initWithColor is overloaded, so the typed member pointer is what selects the overload handed
    // to finishCreate.
    bool (LayerColor::*init)(const Color4B&) = &LayerColor::initWithColor;
    return engine::finishCreate(new LayerColor(), init, color);
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    bool (LayerColor::*init)(const Color4B&, float, float) = &LayerColor::initWithColor;
    return engine::finishCreate(new LayerColor(), init, color, width, height);
}

bool LayerColor::init() { return initWithColor(Color4B(0, 0, 0, 0)); }

bool LayerColor::initWithColor(const Color4B& color) {
    Size size = Director::getInstance()->getWinSize();
    return initWithColor(color, size.width, size.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    if (!Layer::init()) return false;
    setColor(color.rgb());
    setOpacity(color.a);
    setContentSize(Size(width, height));
    return true;
}

Node::Description LayerColor::describe() const { return {"LayerColor", ""}; }

void LayerColor::changeWidth(float width) { setContentSize(Size(width, _contentSize.height)); }

void LayerColor::changeHeight(float height) { setContentSize(Size(_contentSize.width, height)); }

void LayerColor::changeWidthAndHeight(float width, float height) { setContentSize(Size(width, height)); }

}  // namespace engine
