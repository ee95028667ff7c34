#include "engine/core/Layer.h"

#include "engine/core/Director.h"

namespace engine {

Layer* Layer::create() {
    auto* layer = new Layer();
    if (layer->init()) {
        layer->autoreleaseRef();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool Layer::init() {
    _ignoreAnchorPointForPosition = true;
    _anchorPoint = Vec2::ANCHOR_MIDDLE;
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

Node::Description Layer::describe() const { return {"Layer", ""}; }

}  // namespace engine
