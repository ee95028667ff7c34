#include "chapters/night_town/KarsunNight1_4_BackScroll.h"

#include "engine/base/Create.h"
#include "engine/io/SceneReader.h"

KarsunNight1_4_BackScroll* KarsunNight1_4_BackScroll::create() {
    return engine::finishCreate(new KarsunNight1_4_BackScroll());
}

bool KarsunNight1_4_BackScroll::init() {
    if (!BaseLayer::init(engine::Color4B(0, 0, 0, 0))) return false;
    engine::Node* root = engine::SceneReader::createNodeWithFile(LAYER_NAME);
    if (!root) return false;
    addChild(root);
    return true;
}

void KarsunNight1_4_BackScroll::scroll() {}

void KarsunNight1_4_BackScroll::load() {}
