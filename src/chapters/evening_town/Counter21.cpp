/*
 * Draws the counter from the juice lock's progress and hands out its collectible after a wait.
 * loadLayer starts the wait when the lock is solved and the item not yet got, and bonusPending
 * keeps further redraws from starting another. findBonus ends the wait and passes the item to the
 * game's bonus list.
 */
#include "chapters/evening_town/Counter21.h"

#include "chapters/evening_town/CounterJuice21.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "data/ProgressManager.h"
#include "engine/base/Create.h"
#include "framework/FrameworkCommon.h"
#include "framework/GameScene.h"
#include "ui/BonusListLayer.h"

Counter21* Counter21::create() { return engine::finishCreate(new Counter21()); }

bool Counter21::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{touch, "touch"}, {juice, "juice"}})) return false;
    setNextLayerEvent(touch, [] { return CounterJuice21::create(); });
    endCloseUp();
    return true;
}

void Counter21::loadLayer() {
    const bool served = ProgressManager::isComplete(ConditionIds::EVENING_COUNTER_JUICE_SOLVED);
    if (served && !ProgressManager::isGot(ItemIds::COUNTER_FLOWER) && !bonusPending) {
        bonusPending = true;
        Counter21* self = this;
        after(BONUS_AFTER, [self] { self->findBonus(); });
    }
    juice->setVisible(served);
}

void Counter21::findBonus() {
    bonusPending = false;
    // Found meanwhile (a second redraw's hand-out came first): once is all.
    if (ProgressManager::isGot(ItemIds::COUNTER_FLOWER)) return;
    // Without a running game scene or its bonus list nothing is handed out; as bonusPending is
    // already cleared, the next redraw starts a new wait.
    GameScene* game = FrameworkCommon::runningGameScene();
    BonusListLayer* bonus = game ? game->getBonusListLayer() : nullptr;
    if (bonus) bonus->addGinger(ItemIds::COUNTER_FLOWER);
}
