/*
 * Describes the right chest to DrawerChest, which gets its drawers, items and lock as data and
 * needs no further code here.
 */
#include "chapters/evening_hotel/BedDrawerRight26.h"

#include "chapters/evening_hotel/BedDrawerRightInputCenter26.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "engine/base/Create.h"

// Drawer 3 holds the corkscrew, and 2 the bonus behind the lock. BedDrawerRightInputCenter26 must
// be built with the same lock condition.
BedDrawerRight26::BedDrawerRight26()
    : DrawerChest({.layerName = LAYER_NAME,
                   .item = ItemIds::EVENING_CORKSCREW,
                   .itemDrawer = 3,
                   .lockedDrawer = 2,
                   .lockCondition = ConditionIds::EVENING_RIGHT_CHEST_LOCK_SOLVED,
                   .openedCondition = ConditionIds::EVENING_RIGHT_CHEST_OPENED,
                   .createLock = [] { return BedDrawerRightInputCenter26::create(); },
                   .openDelay = OPEN_DELAY,
                   .openScale = OPEN,
                   .closedScale = SHUT,
                   .holdings = {{.drawer = 2, .item = ItemIds::RIGHT_CHEST_FLOWER, .bonus = true}}}) {}

BedDrawerRight26* BedDrawerRight26::create() { return engine::finishCreate(new BedDrawerRight26()); }
