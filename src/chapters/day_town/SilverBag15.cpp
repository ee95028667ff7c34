/*
 * Sets up the silver bag purely through the settings given to LockedCloseUp, which runs the lock
 * and the opening.
 */
#include "chapters/day_town/SilverBag15.h"

#include "chapters/day_town/SilverBagInput15.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "engine/base/Create.h"

// Solving the lock and opening the bag are separate conditions, so a solved but unopened bag can
// be told apart.
SilverBag15::SilverBag15()
    : LockedCloseUp({.layerName = LAYER_NAME,
                     .item = ItemIds::CHALK,
                     .lockCondition = ConditionIds::SILVER_BAG_LOCK_SOLVED,
                     .openedCondition = ConditionIds::SILVER_BAG_OPENED,
                     .openDelay = OPEN_DELAY,
                     .createLock = [] { return SilverBagInput15::create(); },
                     .dropOpenTexture = true}) {}

SilverBag15* SilverBag15::create() { return engine::finishCreate(new SilverBag15()); }
