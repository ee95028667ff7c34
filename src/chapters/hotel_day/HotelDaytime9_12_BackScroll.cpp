#include "chapters/hotel_day/HotelDaytime9_12_BackScroll.h"

#include "engine/base/Create.h"
#include "engine/io/SceneReader.h"

HotelDaytime9_12_BackScroll* HotelDaytime9_12_BackScroll::create() {
    return engine::finishCreate(new HotelDaytime9_12_BackScroll());
}

bool HotelDaytime9_12_BackScroll::init() {
    if (!BaseLayer::init(engine::Color4B(0, 0, 0, 0))) return false;
    engine::Node* root = engine::SceneReader::createNodeWithFile(LAYER_NAME);
    if (!root) return false;
    addChild(root);
    return true;
}

void HotelDaytime9_12_BackScroll::scroll() {}

void HotelDaytime9_12_BackScroll::load() {}
