#include "app/TitleScene.h"

TitleScene* TitleScene::create() {
    auto* layer = new TitleScene();
    if (layer->init()) {
        layer->autoreleaseRef();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool TitleScene::init() { return Vesk::Scene::init(); }
