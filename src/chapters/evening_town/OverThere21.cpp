#include "chapters/evening_town/OverThere21.h"

OverThere21* OverThere21::create() {
    auto* layer = new OverThere21();
    if (layer->init()) {
        layer->autoreleaseRef();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool OverThere21::init() {
    if (!ObjectLayer::init(engine::Rect(0, 0, 640, 736))) return false;
    if (!loadViews(LAYER_NAME, {"front"}, false)) return false;
    loadLayer();
    return true;
}
