#include "ui/TutorialLayer.h"

TutorialLayer* TutorialLayer::create() {
    auto* layer = new TutorialLayer();
    if (layer->init()) {
        layer->autoreleaseRef();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool TutorialLayer::init() { return BaseLayer::init(engine::Color4B(0, 0, 0, 0)); }
