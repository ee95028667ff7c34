#include "chapters/evening_hotel/BedDrawerRight26.h"

#include "chapters/evening_hotel/BedDrawerRightInputCenter26.h"
#include "engine/base/Create.h"

BedDrawerRight26::BedDrawerRight26()
    : DrawerChest({.layerName = LAYER_NAME,
                   .item = CORKSCREW,
                   .itemDrawer = 3,
                   .lockedDrawer = 2,
                   .lockCondition = LOCK_SOLVED,
                   .openedCondition = OPENED,
                   .createLock = [] { return BedDrawerRightInputCenter26::create(); },
                   .openDelay = OPEN_DELAY,
                   .openScale = OPEN,
                   .closedScale = SHUT,
                   .holdings = {{.drawer = 2, .item = BONUS, .bonus = true}}}) {}

BedDrawerRight26* BedDrawerRight26::create() { return engine::finishCreate(new BedDrawerRight26()); }
