#include "app/CreditScene.h"

CreditScene* CreditScene::create() {
    auto* layer = new CreditScene();
    if (layer->init()) {
        layer->autoreleaseRef();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool CreditScene::init() { return Vesk::Scene::init(); }
