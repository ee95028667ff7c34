#include "app/SplashScene.h"

SplashScene* SplashScene::create() {
    auto* layer = new SplashScene();
    if (layer->init()) {
        layer->autoreleaseRef();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool SplashScene::init() { return Vesk::Scene::init(); }
