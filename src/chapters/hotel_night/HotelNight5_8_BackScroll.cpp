#include "chapters/hotel_night/HotelNight5_8_BackScroll.h"

#include "engine/base/Create.h"
#include "engine/io/SceneReader.h"

HotelNight5_8_BackScroll* HotelNight5_8_BackScroll::create() {
    return engine::finishCreate(new HotelNight5_8_BackScroll());
}

bool HotelNight5_8_BackScroll::init() {
    if (!BaseLayer::init(engine::Color4B(0, 0, 0, 0))) return false;
    engine::Node* root = engine::SceneReader::createNodeWithFile(LAYER_NAME);
    if (!root) return false;
    addChild(root);
    return true;
}

void HotelNight5_8_BackScroll::scroll() {}

void HotelNight5_8_BackScroll::load() {}
