#include "chapters/hotel_night/HotelNight5_8.h"

#include "engine/base/Create.h"

HotelNight5_8* HotelNight5_8::create() { return engine::finishCreate(new HotelNight5_8()); }

bool HotelNight5_8::init() {
    if (!ObjectLayer::init(engine::Rect(0, 0, 2560, 736))) return false;
    if (!loadViews(LAYER_NAME, {"front", "right", "back", "left"}, true)) return false;
    loadLayer();
    return true;
}
