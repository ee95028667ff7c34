#include "chapters/night_town/KarsunNight1_4_FrontScroll.h"

#include "engine/base/Create.h"
#include "engine/io/SceneReader.h"

KarsunNight1_4_FrontScroll* KarsunNight1_4_FrontScroll::create() {
    return engine::finishCreate(new KarsunNight1_4_FrontScroll());
}

bool KarsunNight1_4_FrontScroll::init() {
    if (!BaseLayer::init(engine::Color4B(0, 0, 0, 0))) return false;
    // Touches pass through to the room below.
    setSwallowTouches(false);
    engine::Node* root = engine::SceneReader::createNodeWithFile(LAYER_NAME);
    if (!root) return false;
    addChild(root);
    return true;
}

void KarsunNight1_4_FrontScroll::scroll() {}

void KarsunNight1_4_FrontScroll::load() {}
