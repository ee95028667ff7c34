#include "minigames/DrawObjGame.h"

#include "engine/ui/ImageView.h"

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

bool DrawObjGame::canShowHint() { return hintButton && hintButton->isVisible(); }

void DrawObjGame::restart() {}

void DrawObjGame::incentive() {}

bool DrawObjGame::onContactBegin(engine::PhysicsContact&) { return true; }
