#include "chapters/evening_town/KarsunEvening21_24_BackScroll.h"

#include "engine/base/Create.h"
#include "engine/io/SceneReader.h"

KarsunEvening21_24_BackScroll* KarsunEvening21_24_BackScroll::create() {
    return engine::finishCreate(new KarsunEvening21_24_BackScroll());
}

bool KarsunEvening21_24_BackScroll::init() {
    if (!BaseLayer::init(engine::Color4B(0, 0, 0, 0))) return false;
    engine::Node* root = engine::SceneReader::createNodeWithFile(LAYER_NAME);
    if (!root) return false;
    addChild(root);
    return true;
}

void KarsunEvening21_24_BackScroll::scroll() {}

void KarsunEvening21_24_BackScroll::load() {}
