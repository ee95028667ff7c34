#include "chapters/evening_town/KarsunEvening21_24_FrontScroll.h"

#include "engine/base/Create.h"
#include "engine/io/SceneReader.h"

KarsunEvening21_24_FrontScroll* KarsunEvening21_24_FrontScroll::create() {
    return engine::finishCreate(new KarsunEvening21_24_FrontScroll());
}

bool KarsunEvening21_24_FrontScroll::init() {
    if (!BaseLayer::init(engine::Color4B(0, 0, 0, 0))) return false;
    // Touches pass through to the room below.
    setSwallowTouches(false);
    engine::Node* root = engine::SceneReader::createNodeWithFile(LAYER_NAME);
    if (!root) return false;
    addChild(root);
    return true;
}

void KarsunEvening21_24_FrontScroll::scroll() {}

void KarsunEvening21_24_FrontScroll::load() {}
