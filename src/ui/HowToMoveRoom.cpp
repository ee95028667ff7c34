#include "ui/HowToMoveRoom.h"

#include "engine/io/SceneReader.h"

HowToMoveRoom* HowToMoveRoom::create() {
    auto* layer = new HowToMoveRoom();
    if (layer->init()) {
        layer->autoreleaseRef();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool HowToMoveRoom::init() {
    if (!BaseLayer::init(engine::Color4B(0, 0, 0, 0))) return false;
    engine::Node* root = engine::SceneReader::createNodeWithFile(LAYER_NAME);
    if (!root) return false;
    addChild(root);
    return true;
}
