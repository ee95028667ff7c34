#include "chapters/evening_hotel/HotelEvening25_28_BackScroll.h"

#include "engine/io/SceneReader.h"

HotelEvening25_28_BackScroll* HotelEvening25_28_BackScroll::create() {
    auto* layer = new HotelEvening25_28_BackScroll();
    if (layer->init()) {
        layer->autoreleaseRef();
        return layer;
    }
    delete layer;
    return nullptr;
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
