#include "chapters/hotel_day/Opening3.h"

Opening3* Opening3::create() {
    auto* layer = new Opening3();
    if (layer->init()) {
        layer->autoreleaseRef();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool Opening3::init() {
    if (!ObjectLayer::init(engine::Rect(0, 0, 640, 736))) return false;
    if (!loadViews(LAYER_NAME, {"front"}, false)) return false;
    loadLayer();
    return true;
}
