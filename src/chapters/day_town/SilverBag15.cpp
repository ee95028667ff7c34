#include "chapters/day_town/SilverBag15.h"

#include "chapters/day_town/SilverBagInput15.h"
#include "engine/base/Create.h"

SilverBag15::SilverBag15()
    : LockedCloseUp({LAYER_NAME, CHALK, LOCK_SOLVED, OPENED, OPEN_DELAY, [] { return SilverBagInput15::create(); }, true}) {}

SilverBag15* SilverBag15::create() { return engine::finishCreate(new SilverBag15()); }
