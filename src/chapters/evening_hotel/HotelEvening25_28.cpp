#include "chapters/evening_hotel/HotelEvening25_28.h"

#include "engine/base/Create.h"

HotelEvening25_28* HotelEvening25_28::create() { return engine::finishCreate(new HotelEvening25_28()); }

bool HotelEvening25_28::init() {
    if (!ObjectLayer::init(engine::Rect(0, 0, 2560, 736))) return false;
    if (!loadViews(LAYER_NAME, {"front", "right", "back", "left"}, true)) return false;
    loadLayer();
    return true;
}
