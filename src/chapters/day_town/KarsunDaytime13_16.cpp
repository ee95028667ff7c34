#include "chapters/day_town/KarsunDaytime13_16.h"

KarsunDaytime13_16* KarsunDaytime13_16::create() {
    auto* layer = new KarsunDaytime13_16();
    if (layer->init()) {
        layer->autoreleaseRef();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool KarsunDaytime13_16::init() {
    if (!ObjectLayer::init(engine::Rect(0, 0, 2560, 736))) return false;
    if (!loadViews(LAYER_NAME, {"front", "right", "back", "left"}, true)) return false;
    loadLayer();
    return true;
}
