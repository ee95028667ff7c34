#include "chapters/evening_hotel/HotelEvening25_28.h"

HotelEvening25_28* HotelEvening25_28::create() {
    auto* layer = new HotelEvening25_28();
    if (layer->init()) {
        layer->autoreleaseRef();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool HotelEvening25_28::init() {
    if (!ObjectLayer::init(engine::Rect(0, 0, 2560, 736))) return false;
    if (!loadViews(LAYER_NAME, {"front", "right", "back", "left"}, true)) return false;
    loadLayer();
    return true;
}
