/*
 * Cuts the hammock down with the knife and dresses the view by progress. mix() decides the knife's
 * fate, records the cut and then leaves the closing sequence to the base class's cutAway().
 */
#include "chapters/beach/Hammock17.h"

#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "data/ItemManager.h"
#include "data/ProgressManager.h"
#include "engine/base/Create.h"
#include "framework/SoundManager.h"

Hammock17* Hammock17::create() { return engine::finishCreate(new Hammock17()); }

Hammock17::Hammock17() : CutAwayCloseUp(SoundManager::fileName::KNIFE) {}

bool Hammock17::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{man, "man"},
                         {woman, "woman"},
                         {action, "action"},
                         {touch, "touch"},
                         {openPicture, "open"},
                         {police, "police"}}))
        return false;
    setMixTapEvent(touch);
    endCloseUp(BAR_NAME);
    return true;
}

// Each picture follows one used item, read afresh at every call.
void Hammock17::loadLayer() {
    man->setVisible(ProgressManager::isUsed(ItemIds::WEDDING_BOOK));
    woman->setVisible(ProgressManager::isUsed(ItemIds::HEEL));
    openPicture->setVisible(ProgressManager::isUsed(ItemIds::ICE_PICK));
    police->setVisible(ProgressManager::isUsed(ItemIds::BEACH_CHALK));
}

bool Hammock17::canMix() {
    return ItemManager::getInstance()->getCurrentItemType() == ItemIds::BEACH_KNIFE && isFingerOnTarget(touch);
}

void Hammock17::mix() {
    // The recorded condition outlives the layer, unlike the base class's `cutting`, so a cut
    // hammock cannot be cut again on a later visit.
    if (ProgressManager::isComplete(ConditionIds::HAMMOCK_CUT)) return;
    // The knife has two uses: if the rope is already cut, this is the second and the knife goes.
    if (ProgressManager::isComplete(ConditionIds::TURTLE_ROPE_CUT))
        ItemManager::getInstance()->removeItem(ItemIds::BEACH_KNIFE);
    // Recorded before the animation starts, so the cut counts without waiting for the close-up to
    // leave.
    ProgressManager::getInstance()->complateCondition(ConditionIds::HAMMOCK_CUT);
    cutAway();
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::GREATE, 1.0f);
}
