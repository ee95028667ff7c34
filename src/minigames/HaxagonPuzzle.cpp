#include "minigames/HaxagonPuzzle.h"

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
    maxLevel = MAX_LEVEL;
    return startMiniGame(LAYER_NAME, TUTORIAL_CONDITION, FIRST_PAGE_SENTENCE, true);
}

bool HaxagonPuzzle::canShowHint() { return isHintButtonShown(); }

void HaxagonPuzzle::restart() {}

void HaxagonPuzzle::incentive() {}
