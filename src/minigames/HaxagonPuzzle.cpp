#include "minigames/HaxagonPuzzle.h"

#include "engine/ui/ImageView.h"

HaxagonPuzzle* HaxagonPuzzle::create() {
    auto* layer = new HaxagonPuzzle();
    if (layer->init()) {
        layer->autoreleaseRef();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool HaxagonPuzzle::init() {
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

bool HaxagonPuzzle::canShowHint() { return hintButton && hintButton->isVisible(); }

void HaxagonPuzzle::restart() {}

void HaxagonPuzzle::incentive() {}
