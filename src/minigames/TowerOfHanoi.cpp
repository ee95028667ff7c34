#include "minigames/TowerOfHanoi.h"

#include "engine/ui/ImageView.h"

bool TowerOfHanoi::ClearFlg = false;

TowerOfHanoi* TowerOfHanoi::create() {
    auto* layer = new TowerOfHanoi();
    if (layer->init()) {
        layer->autoreleaseRef();
        return layer;
    }
    delete layer;
    return nullptr;
}

// A skip request never outlives the game it was made for.
TowerOfHanoi::~TowerOfHanoi() { ClearFlg = false; }

bool TowerOfHanoi::init() {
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

bool TowerOfHanoi::canShowHint() { return hintButton && hintButton->isVisible(); }

void TowerOfHanoi::restart() {}

void TowerOfHanoi::incentive() {}
