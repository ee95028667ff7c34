#include "minigames/TowerOfHanoi.h"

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
    maxLevel = MAX_LEVEL;
    return startMiniGame(LAYER_NAME, TUTORIAL_CONDITION, FIRST_PAGE_SENTENCE, true);
}

bool TowerOfHanoi::canShowHint() { return isHintButtonShown(); }

void TowerOfHanoi::restart() {}

void TowerOfHanoi::incentive() {}
