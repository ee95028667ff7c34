#include "minigames/EffectorGame.h"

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
    maxLevel = MAX_LEVEL;
    return startMiniGame(LAYER_NAME, TUTORIAL_CONDITION, FIRST_PAGE_SENTENCE, true);
}

bool EffectorGame::canShowHint() { return isHintButtonShown(); }

void EffectorGame::restart() {}

void EffectorGame::incentive() {}
