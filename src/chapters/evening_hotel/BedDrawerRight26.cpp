#include "chapters/evening_hotel/BedDrawerRight26.h"

#include "chapters/evening_hotel/BedDrawerRightInputCenter26.h"
#include "engine/base/Create.h"

BedDrawerRight26::BedDrawerRight26()
    : DrawerChest({LAYER_NAME,
                   CORKSCREW,
                   3,
                   nullptr,
                   2,
                   LOCK_SOLVED,
                   OPENED,
                   [] { return BedDrawerRightInputCenter26::create(); },
                   OPEN_DELAY,
                   OPEN,
                   SHUT,
                   {{2, BONUS, true}}}) {}

BedDrawerRight26* BedDrawerRight26::create() { return engine::finishCreate(new BedDrawerRight26()); }
