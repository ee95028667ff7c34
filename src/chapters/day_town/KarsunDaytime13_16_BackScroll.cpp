#include "chapters/day_town/KarsunDaytime13_16_BackScroll.h"

#include "engine/base/Create.h"
#include "engine/io/SceneReader.h"

KarsunDaytime13_16_BackScroll* KarsunDaytime13_16_BackScroll::create() {
    return engine::finishCreate(new KarsunDaytime13_16_BackScroll());
}

bool KarsunDaytime13_16_BackScroll::init() {
    if (!BaseLayer::init(engine::Color4B(0, 0, 0, 0))) return false;
    engine::Node* root = engine::SceneReader::createNodeWithFile(LAYER_NAME);
    if (!root) return false;
    addChild(root);
    return true;
}

void KarsunDaytime13_16_BackScroll::scroll() {}

void KarsunDaytime13_16_BackScroll::load() {}
