#include "ui/MemoLayer.h"

#include "data/MemoManager.h"
#include "engine/io/SceneReader.h"

MemoLayer* MemoLayer::create() {
    auto* layer = new MemoLayer();
    if (layer->init()) {
        layer->autoreleaseRef();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool MemoLayer::init() {
    if (!BaseLayer::init(engine::Color4B(0, 0, 0, 0))) return false;
    setName("MemoLayer");
    // Off-screen to the right until shown.
    setPositionX(640);
    setVisible(false);
    engine::Node* root = engine::SceneReader::createNodeWithFile(LAYER_NAME);
    if (!root) return false;
    addChild(root);
    show();
    return true;
}

void MemoLayer::show() {
    auto* memo = MemoManager::getInstance();
    memo->memoOpen = true;
    if (isVisible()) return;
    memo->memoEnabled = false;
    setPositionX(0);
    setVisible(true);
}
