#include "ui/ItemViewLayer.h"

#include "engine/io/SceneReader.h"

ItemViewLayer* ItemViewLayer::createWithItemType(ItemManager::ItemType type) {
    auto* layer = new ItemViewLayer();
    layer->itemType = type;
    if (layer->init()) {
        layer->autoreleaseRef();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool ItemViewLayer::init() {
    if (!BaseLayer::init(engine::Color4B(0, 0, 0, 0))) return false;
    engine::Node* root = engine::SceneReader::createNodeWithFile(LAYER_NAME);
    if (!root) return false;
    addChild(root);
    return true;
}

void ItemViewLayer::close() { removeFromParent(); }
