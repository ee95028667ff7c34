#include "ui/MenuLayer.h"

#include "engine/base/Create.h"
#include "engine/io/SceneReader.h"

MenuLayer* MenuLayer::create() { return engine::finishCreate(new MenuLayer()); }

bool MenuLayer::init() {
    if (!BaseLayer::init(engine::Color4B(0, 0, 0, 0))) return false;
    engine::Node* root = engine::SceneReader::createNodeWithFile(LAYER_NAME);
    if (!root) return false;
    addChild(root);
    return true;
}

void MenuLayer::close() { removeFromParent(); }
