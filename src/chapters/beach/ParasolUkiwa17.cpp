/*
 * Bursts the float ring when the ice pick is dropped on touch; the burst itself runs in
 * CutAwayCloseUp, which gets the cracker sound through its constructor.
 */
#include "chapters/beach/ParasolUkiwa17.h"

#include "data/ItemIds.h"
#include "data/ItemManager.h"
#include "data/ProgressManager.h"
#include "engine/base/Create.h"
#include "framework/SoundManager.h"

ParasolUkiwa17* ParasolUkiwa17::create() { return engine::finishCreate(new ParasolUkiwa17()); }

ParasolUkiwa17::ParasolUkiwa17() : CutAwayCloseUp(SoundManager::fileName::CRACKER) {}

bool ParasolUkiwa17::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{action, "action"}, {touch, "touch"}, {empty, "empty"}})) return false;
    setMixTapEvent(touch);
    endCloseUp();
    return true;
}

void ParasolUkiwa17::loadLayer() { empty->setVisible(ProgressManager::isUsed(ItemIds::BEACH_CLEANER)); }

bool ParasolUkiwa17::canMix() {
    return ItemManager::getInstance()->getCurrentItemType() == ItemIds::ICE_PICK && isFingerOnTarget(touch);
}

void ParasolUkiwa17::mix() {
    // The pick is spent only if cutAway returns true; on false it stays with the player.
    if (!cutAway()) return;
    ItemManager::getInstance()->removeItem(ItemIds::ICE_PICK);
}
