#include "chapters/beach/Beach17_20.h"

Beach17_20* Beach17_20::create() {
    auto* layer = new Beach17_20();
    if (layer->init()) {
        layer->autoreleaseRef();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool Beach17_20::init() {
    if (!ObjectLayer::init(engine::Rect(0, 0, 2560, 736))) return false;
    if (!loadViews(LAYER_NAME, {"front", "right", "back", "left"}, true)) return false;
    loadLayer();
    return true;
}
