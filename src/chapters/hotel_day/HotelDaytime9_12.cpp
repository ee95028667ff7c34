#include "chapters/hotel_day/HotelDaytime9_12.h"

HotelDaytime9_12* HotelDaytime9_12::create() {
    auto* layer = new HotelDaytime9_12();
    if (layer->init()) {
        layer->autoreleaseRef();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool HotelDaytime9_12::init() {
    if (!ObjectLayer::init(engine::Rect(0, 0, 2560, 736))) return false;
    if (!loadViews(LAYER_NAME, {"front", "right", "back", "left"}, true)) return false;
    loadLayer();
    return true;
}
