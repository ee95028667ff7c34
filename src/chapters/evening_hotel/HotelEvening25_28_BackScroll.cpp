#include "chapters/evening_hotel/HotelEvening25_28_BackScroll.h"

#include "engine/base/Create.h"
#include "engine/io/SceneReader.h"

HotelEvening25_28_BackScroll* HotelEvening25_28_BackScroll::create() {
    return engine::finishCreate(new HotelEvening25_28_BackScroll());
}

bool HotelEvening25_28_BackScroll::init() {
    if (!BaseLayer::init(engine::Color4B(0, 0, 0, 0))) return false;
    engine::Node* root = engine::SceneReader::createNodeWithFile(LAYER_NAME);
    if (!root) return false;
    addChild(root);
    return true;
}

void HotelEvening25_28_BackScroll::scroll() {}

void HotelEvening25_28_BackScroll::load() {}
