/*
 * Describes the bag to LockedCloseUp, which runs it. The link to the lock is the condition
 * WOOD_BAG_LOCK_SOLVED, which WoodBagInput3 also names; both must use the same one or solving the
 * lock would not open the bag.
 */
#include "chapters/night_town/WoodBag3.h"

#include "chapters/night_town/WoodBagInput3.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "engine/base/Create.h"

WoodBag3::WoodBag3()
    : LockedCloseUp({.layerName = LAYER_NAME,
                     .item = ItemIds::CARROT,
                     .lockCondition = ConditionIds::WOOD_BAG_LOCK_SOLVED,
                     .openedCondition = ConditionIds::WOOD_BAG_OPENED,
                     .openDelay = OPEN_DELAY,
                     .createLock = [] { return WoodBagInput3::create(); },
                     .dropOpenTexture = true}) {}

WoodBag3* WoodBag3::create() { return engine::finishCreate(new WoodBag3()); }
