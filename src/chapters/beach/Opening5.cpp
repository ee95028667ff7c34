#include "chapters/beach/Opening5.h"

Opening5* Opening5::create() {
    auto* layer = new Opening5();
    if (layer->init()) {
        layer->autoreleaseRef();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool Opening5::init() {
    if (!ObjectLayer::init(engine::Rect(0, 0, 640, 736))) return false;
    if (!loadViews(LAYER_NAME, {"front"}, false)) return false;
    loadLayer();
    return true;
}
