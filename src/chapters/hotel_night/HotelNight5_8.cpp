#include "chapters/hotel_night/HotelNight5_8.h"

HotelNight5_8* HotelNight5_8::create() {
    auto* layer = new HotelNight5_8();
    if (layer->init()) {
        layer->autoreleaseRef();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool HotelNight5_8::init() {
    if (!ObjectLayer::init(engine::Rect(0, 0, 2560, 736))) return false;
    if (!loadViews(LAYER_NAME, {"front", "right", "back", "left"}, true)) return false;
    loadLayer();
    return true;
}
