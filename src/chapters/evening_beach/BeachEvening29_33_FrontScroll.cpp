#include "chapters/evening_beach/BeachEvening29_33_FrontScroll.h"

#include "engine/io/SceneReader.h"

BeachEvening29_33_FrontScroll* BeachEvening29_33_FrontScroll::create() {
    auto* layer = new BeachEvening29_33_FrontScroll();
    if (layer->init()) {
        layer->autoreleaseRef();
        return layer;
    }
    delete layer;
    return nullptr;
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
