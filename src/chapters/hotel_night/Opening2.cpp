#include "chapters/hotel_night/Opening2.h"

Opening2* Opening2::create() {
    auto* layer = new Opening2();
    if (layer->init()) {
        layer->autoreleaseRef();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool Opening2::init() {
    if (!ObjectLayer::init(engine::Rect(0, 0, 640, 736))) return false;
    if (!loadViews(LAYER_NAME, {"front"}, false)) return false;
    loadLayer();
    return true;
}
