#include "app/BonusScene.h"

BonusScene* BonusScene::create() {
    auto* layer = new BonusScene();
    if (layer->init()) {
        layer->autoreleaseRef();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool BonusScene::init() { return Vesk::Scene::init(); }
