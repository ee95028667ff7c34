#include "chapters/beach/Beach17_20_FrontScroll.h"

#include "engine/base/Create.h"
#include "engine/io/SceneReader.h"

Beach17_20_FrontScroll* Beach17_20_FrontScroll::create() { return engine::finishCreate(new Beach17_20_FrontScroll()); }

bool Beach17_20_FrontScroll::init() {
    if (!BaseLayer::init(engine::Color4B(0, 0, 0, 0))) return false;
    // Touches pass through to the room below.
    setSwallowTouches(false);
    engine::Node* root = engine::SceneReader::createNodeWithFile(LAYER_NAME);
    if (!root) return false;
    addChild(root);
    return true;
}

void Beach17_20_FrontScroll::scroll() {}

void Beach17_20_FrontScroll::load() {}
