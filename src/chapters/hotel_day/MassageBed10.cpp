/*
 * Shows what lies on the massage bed. The scissors appear once the glasses are placed, until they
 * are got, and can be picked up here; the ring is a plain picture with no item event bound.
 */
#include "chapters/hotel_day/MassageBed10.h"

#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "data/ProgressManager.h"
#include "engine/base/Create.h"

MassageBed10* MassageBed10::create() { return engine::finishCreate(new MassageBed10()); }

bool MassageBed10::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    ring = frontWidget("ukiwa");
    scissors = frontWidget("scissors");
    if (!ring || !scissors) return false;
    setItemEvent(ItemIds::HOTEL_SCISSORS, scissors);
    endCloseUp();
    return true;
}

void MassageBed10::loadLayer() {
    ring->setVisible(!ProgressManager::isGot(ItemIds::SWIM_RING));
    scissors->setVisible(!ProgressManager::isGot(ItemIds::HOTEL_SCISSORS) &&
                         ProgressManager::isComplete(ConditionIds::GLASSES_PLACED));
}
