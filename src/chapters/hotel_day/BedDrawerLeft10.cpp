/*
 * Configures a DrawerChest whose item lies in the same drawer that is locked, so the lock must be
 * solved first. Solved and opened are separate conditions. The clock and lock views are passed as
 * functions, so building the chest builds neither.
 */
#include "chapters/hotel_day/BedDrawerLeft10.h"

#include "chapters/hotel_day/BedDrawerLeftInputTop10.h"
#include "chapters/hotel_day/ClockView10.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "engine/base/Create.h"

BedDrawerLeft10::BedDrawerLeft10()
    : DrawerChest({.layerName = LAYER_NAME,
                   .item = ItemIds::GOGGLES,
                   .itemDrawer = 1,
                   .createTouch = [] { return ClockView10::create(); },
                   .lockedDrawer = 1,
                   .lockCondition = ConditionIds::LEFT_CHEST_LOCK_SOLVED,
                   .openedCondition = ConditionIds::LEFT_CHEST_OPENED,
                   .createLock = [] { return BedDrawerLeftInputTop10::create(); },
                   .openDelay = OPEN_DELAY}) {}

BedDrawerLeft10* BedDrawerLeft10::create() { return engine::finishCreate(new BedDrawerLeft10()); }
