#include "chapters/evening_beach/BeachEvening_29_33.h"

BeachEvening_29_33* BeachEvening_29_33::create() {
    auto* layer = new BeachEvening_29_33();
    if (layer->init()) {
        layer->autoreleaseRef();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool BeachEvening_29_33::init() {
    if (!ObjectLayer::init(engine::Rect(0, 0, 2560, 736))) return false;
    if (!loadViews(LAYER_NAME, {"front", "right", "back", "left"}, true)) return false;
    loadLayer();
    return true;
}
