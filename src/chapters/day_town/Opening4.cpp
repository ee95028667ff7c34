#include "chapters/day_town/Opening4.h"

Opening4* Opening4::create() {
    auto* layer = new Opening4();
    if (layer->init()) {
        layer->autoreleaseRef();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool Opening4::init() {
    if (!ObjectLayer::init(engine::Rect(0, 0, 640, 736))) return false;
    if (!loadViews(LAYER_NAME, {"front"}, false)) return false;
    loadLayer();
    return true;
}
