#include "framework/GameScene.h"

#include "data/Constants.h"
#include "engine/base/RefPtr.h"
#include "framework/ObjectLayer.h"

int GameScene::miniGame = 0;

GameScene* GameScene::create() {
    auto* scene = new GameScene();
    if (scene->init()) {
        scene->autoreleaseRef();
        return scene;
    }
    delete scene;
    return nullptr;
}

bool GameScene::init() {
    if (!Vesk::Scene::init()) return false;
    header = engine::Node::create();
    header->setName(Constants::GameScene::HEADER);
    addChild(header);
    footer = engine::Node::create();
    footer->setName(Constants::GameScene::FOOTER);
    addChild(footer);
    return true;
}

engine::Vector<ObjectLayer*> GameScene::getObjectLayers() const { return objectLayers; }

ObjectLayer* GameScene::getCurrentObjectLayer() const {
    return objectLayers.empty() ? nullptr : objectLayers.back();
}

void GameScene::addObjectLayer(ObjectLayer* layer) {
    if (!layer) return;
    addChild(layer);
    objectLayers.pushBack(layer);
}

void GameScene::removeObjectLayer() {
    if (objectLayers.size() <= 1) return;
    engine::RefPtr<ObjectLayer> top(objectLayers.back());
    top->close([this, layer = top.get()] {
        objectLayers.eraseObject(layer);
        layer->removeFromParent();
    });
}

void GameScene::removeObjectLayerIfTop(ObjectLayer* layer) {
    if (layer && getCurrentObjectLayer() == layer) removeObjectLayer();
}

void GameScene::hiddenButtons() {
    header->setVisible(false);
    footer->setVisible(false);
}

void GameScene::showButtons() {
    header->setVisible(true);
    footer->setVisible(miniGame == 0);
}

void GameScene::setTouchBlockEnabled(bool) {}
