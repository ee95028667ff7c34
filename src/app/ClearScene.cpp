#include "app/ClearScene.h"

ClearScene* ClearScene::create() {
    auto* layer = new ClearScene();
    if (layer->init()) {
        layer->autoreleaseRef();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool ClearScene::init() { return Vesk::Scene::init(); }
