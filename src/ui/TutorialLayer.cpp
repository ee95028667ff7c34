#include "ui/TutorialLayer.h"

#include "data/ProgressManager.h"
#include "framework/GameManager.h"

TutorialLayer::TutorialLayer() { GameManager::getInstance()->setTutorialFlg(true); }

TutorialLayer::~TutorialLayer() { GameManager::getInstance()->setTutorialFlg(false); }

TutorialLayer* TutorialLayer::create() {
    auto* layer = new TutorialLayer();
    if (layer->init()) {
        layer->autoreleaseRef();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool TutorialLayer::init() {
    if (!BaseLayer::init(engine::Color4B(0, 0, 0, 0))) return false;
    ProgressManager::getInstance()->complateCondition(2001);
    return true;
}
