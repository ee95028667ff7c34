/*
 * A layer starts out as large as the design size, read once in init, so a later change of view
 * does not resize it.
 */
#include "engine/core/Layer.h"

#include "engine/base/Create.h"
#include "engine/core/Director.h"

namespace engine {

Layer* Layer::create() { return engine::finishCreate(new Layer()); }

bool Layer::init() {
    _ignoreAnchorPointForPosition = true;
    _anchorPoint = Vec2::ANCHOR_MIDDLE;
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

Node::Description Layer::describe() const { return {"Layer", ""}; }

}  // namespace engine
