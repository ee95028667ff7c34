#include "chapters/day_town/KarsunDaytime13_16_BackScroll.h"

#include "engine/io/SceneReader.h"

KarsunDaytime13_16_BackScroll* KarsunDaytime13_16_BackScroll::create() {
    auto* layer = new KarsunDaytime13_16_BackScroll();
    if (layer->init()) {
        layer->autoreleaseRef();
        return layer;
    }
    delete layer;
    return nullptr;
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
