#include "chapters/day_town/KarsunDaytime13_16_FrontScroll.h"

#include "engine/base/Create.h"
#include "engine/io/SceneReader.h"

KarsunDaytime13_16_FrontScroll* KarsunDaytime13_16_FrontScroll::create() {
    return engine::finishCreate(new KarsunDaytime13_16_FrontScroll());
}

bool KarsunDaytime13_16_FrontScroll::init() {
    if (!BaseLayer::init(engine::Color4B(0, 0, 0, 0))) return false;
    // Touches pass through to the room below.
    setSwallowTouches(false);
    engine::Node* root = engine::SceneReader::createNodeWithFile(LAYER_NAME);
    if (!root) return false;
    addChild(root);
    return true;
}

void KarsunDaytime13_16_FrontScroll::scroll() {}

void KarsunDaytime13_16_FrontScroll::load() {}
