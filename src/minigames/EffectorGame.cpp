#include "minigames/EffectorGame.h"

#include "engine/ui/ImageView.h"

EffectorGame* EffectorGame::create() {
    auto* layer = new EffectorGame();
    if (layer->init()) {
        layer->autoreleaseRef();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool EffectorGame::init() {
    if (!GameLayer::init()) return false;
    if (!loadGameScene(LAYER_NAME)) return false;
    maxLevel = MAX_LEVEL;
    setWidgetEvent(blackOverlay, [this] {
        tutorial([] { ProgressManager::getInstance()->complateCondition(TUTORIAL_CONDITION); });
    });
    localize(FIRST_PAGE_SENTENCE);
    setupUI();
    startTutorial(ProgressManager::getInstance()->getCondition(TUTORIAL_CONDITION)->isComplate(), {});
    return true;
}

bool EffectorGame::canShowHint() { return hintButton && hintButton->isVisible(); }

void EffectorGame::restart() {}

void EffectorGame::incentive() {}
