#include "chapters/evening_beach/BeachEvening29_33_FrontScroll.h"

#include "engine/base/Create.h"
#include "engine/io/SceneReader.h"

BeachEvening29_33_FrontScroll* BeachEvening29_33_FrontScroll::create() {
    return engine::finishCreate(new BeachEvening29_33_FrontScroll());
}

bool BeachEvening29_33_FrontScroll::init() {
    if (!BaseLayer::init(engine::Color4B(0, 0, 0, 0))) return false;
    // Touches pass through to the room below.
    setSwallowTouches(false);
    engine::Node* root = engine::SceneReader::createNodeWithFile(LAYER_NAME);
    if (!root) return false;
    addChild(root);
    cameraman30 = engine::SceneReader::findNode(root, "cameraman30", LAYER_NAME);
    if (!cameraman30) return false;
    return true;
}

void BeachEvening29_33_FrontScroll::scroll() {}

void BeachEvening29_33_FrontScroll::load() {}
