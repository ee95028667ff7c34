#include "minigames/DrawObjGame.h"

bool DrawObjGame::ClearFlg = false;

DrawObjGame* DrawObjGame::create() {
    auto* layer = new DrawObjGame();
    if (layer->init()) {
        layer->autoreleaseRef();
        return layer;
    }
    delete layer;
    return nullptr;
}

// A skip request never outlives the game it was made for.
DrawObjGame::~DrawObjGame() { ClearFlg = false; }

bool DrawObjGame::init() {
    if (!GameLayer::init()) return false;
    maxLevel = MAX_LEVEL;
    return startMiniGame(LAYER_NAME, TUTORIAL_CONDITION, FIRST_PAGE_SENTENCE, true);
}

bool DrawObjGame::canShowHint() { return isHintButtonShown(); }

void DrawObjGame::restart() {}

void DrawObjGame::incentive() {}

bool DrawObjGame::onContactBegin(engine::PhysicsContact&) { return true; }
