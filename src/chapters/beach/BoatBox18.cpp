/*
 * Sets up LockedCloseUp with the box's item, lock and conditions, and adds one widget of its own
 * that depends on another item.
 */
#include "chapters/beach/BoatBox18.h"

#include "chapters/beach/BoatBoxInput18.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "engine/base/Create.h"
#include "framework/LayerDress.h"

BoatBox18::BoatBox18()
    : LockedCloseUp({.layerName = LAYER_NAME,
                     .item = ItemIds::HEART_BOX_KEY,
                     .lockCondition = ConditionIds::BOAT_BOX_LOCK_SOLVED,
                     .openedCondition = ConditionIds::BOAT_BOX_OPENED,
                     .openDelay = OPEN_DELAY,
                     .createLock = [] { return BoatBoxInput18::create(); }}) {}

BoatBox18* BoatBox18::create() { return engine::finishCreate(new BoatBox18()); }

// Lets go of the man's texture when the close-up is destroyed.
BoatBox18::~BoatBox18() { LayerDress::forgetTexture(man); }

bool BoatBox18::init() {
    if (!beginContainer()) return false;
    if (!requireWidgets({{man, "man"}})) return false;
    endCloseUp();
    return true;
}

void BoatBox18::loadLayer() {
    // The base class draws the box's own state, so this call has to stay.
    LockedCloseUp::loadLayer();
    // The man is shown until HOTEL_SCISSORS has been used, the same test that BoatSea18 makes for
    // its yarn.
    man->setVisible(!ProgressManager::isUsed(ItemIds::HOTEL_SCISSORS));
}
