/*
 * Decides from the saved progress whether a closing sequence has to be played again, and plays the
 * story's ending or the stage's end. The two conditions exclude each other, since one needs the
 * story uncleared and the other cleared.
 */
#include "framework/UnfinishedSteps.h"

#include "chapters/beach/Hand17.h"
#include "chapters/day_town/BusStation15.h"
#include "data/ItemIds.h"
#include "data/ProgressManager.h"
#include "framework/GameScene.h"
#include "ui/BonusListLayer.h"
#include "ui/Remocon.h"

void UnfinishedSteps::finishRecords() {
    Remocon::finishBatteries();
    BusStation15::recordDeparture();
}

bool UnfinishedSteps::endingPending() {
    return ProgressManager::isUsed(ItemIds::RING) && !ProgressManager::isStoryCleared();
}

bool UnfinishedSteps::stageEndPending() {
    return ProgressManager::isStoryCleared() && BonusListLayer::getGingerCount() == BonusListLayer::TotalObjectCount;
}

bool UnfinishedSteps::pending() { return GameScene::miniGame == 0 && (endingPending() || stageEndPending()); }

bool UnfinishedSteps::resume(GameScene& scene) {
    if (!pending()) return false;
    if (endingPending()) {
        Hand17* hand = Hand17::create();
        if (!hand) return false;
        scene.addObjectLayer(hand);
        scene.hiddenButtons();
        hand->playEnding();
        return true;
    }
    // pending() held and the ending did not, so the stage's end is what remains.
    BonusListLayer* bonus = scene.getBonusListLayer();
    if (!bonus) return false;
    bonus->finishStage();
    return true;
}
