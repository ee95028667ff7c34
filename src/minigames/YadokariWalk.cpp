#include "minigames/YadokariWalk.h"

bool YadokariWalk::ClearFlg = false;

YadokariWalk* YadokariWalk::create() {
    auto* layer = new YadokariWalk();
    if (layer->init()) {
        layer->autoreleaseRef();
        return layer;
    }
    delete layer;
    return nullptr;
}

// A skip request never outlives the game it was made for.
YadokariWalk::~YadokariWalk() { ClearFlg = false; }

bool YadokariWalk::init() {
    if (!GameLayer::init()) return false;
    maxLevel = MAX_LEVEL;
    // The crab shows its tutorial by its own means.
    return startMiniGame(LAYER_NAME, TUTORIAL_CONDITION, FIRST_PAGE_SENTENCE, false);
}

bool YadokariWalk::canShowHint() { return isHintButtonShown(); }

void YadokariWalk::restart() {}

void YadokariWalk::incentive() {}

bool YadokariWalk::onContactBegin(engine::PhysicsContact&) { return true; }

void YadokariWalk::onContactSeparate(engine::PhysicsContact&) {}
