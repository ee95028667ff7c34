#include "chapters/hotel_day/BedDrawerLeft10.h"

#include "chapters/hotel_day/BedDrawerLeftInputTop10.h"
#include "chapters/hotel_day/ClockView10.h"
#include "engine/base/Create.h"

BedDrawerLeft10::BedDrawerLeft10()
    : DrawerChest({LAYER_NAME, PLUG, 1, [] { return ClockView10::create(); }, 1, LOCK_SOLVED, OPENED,
                   [] { return BedDrawerLeftInputTop10::create(); }, OPEN_DELAY}) {}

BedDrawerLeft10* BedDrawerLeft10::create() { return engine::finishCreate(new BedDrawerLeft10()); }
