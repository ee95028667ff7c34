#include "minigames/YadokariWalk.h"

#include "engine/ui/ImageView.h"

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
    if (!loadGameScene(LAYER_NAME)) return false;
    maxLevel = MAX_LEVEL;
    setWidgetEvent(blackOverlay, [this] {
        tutorial([] { ProgressManager::getInstance()->complateCondition(TUTORIAL_CONDITION); });
    });
    localize(FIRST_PAGE_SENTENCE);
    setupUI();
    // The crab shows its tutorial by its own means.
    return true;
}

bool YadokariWalk::canShowHint() { return hintButton && hintButton->isVisible(); }

void YadokariWalk::restart() {}

void YadokariWalk::incentive() {}

bool YadokariWalk::onContactBegin(engine::PhysicsContact&) { return true; }

void YadokariWalk::onContactSeparate(engine::PhysicsContact&) {}
