#include "ui/HintViewLayer.h"

#include "engine/io/SceneReader.h"

HintViewLayer* HintViewLayer::create(Hint* hint) {
    auto* layer = new HintViewLayer();
    layer->hint = hint;
    if (layer->init()) {
        layer->autoreleaseRef();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool HintViewLayer::init() {
    if (!BaseLayer::init(engine::Color4B(0, 0, 0, 0))) return false;
    engine::Node* root = engine::SceneReader::createNodeWithFile(LAYER_NAME);
    if (!root) return false;
    addChild(root);
    return true;
}
