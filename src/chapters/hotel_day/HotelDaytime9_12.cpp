#include "chapters/hotel_day/HotelDaytime9_12.h"

#include "engine/base/Create.h"

HotelDaytime9_12* HotelDaytime9_12::create() { return engine::finishCreate(new HotelDaytime9_12()); }

bool HotelDaytime9_12::init() {
    if (!ObjectLayer::init(engine::Rect(0, 0, 2560, 736))) return false;
    if (!loadViews(LAYER_NAME, {"front", "right", "back", "left"}, true)) return false;
    loadLayer();
    return true;
}
