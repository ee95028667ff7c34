#include "chapters/day_town/SilverBag15.h"

#include "chapters/day_town/SilverBagInput15.h"
#include "engine/base/Create.h"

SilverBag15::SilverBag15()
    : LockedCloseUp({.layerName = LAYER_NAME,
                     .item = CHALK,
                     .lockCondition = LOCK_SOLVED,
                     .openedCondition = OPENED,
                     .openDelay = OPEN_DELAY,
                     .createLock = [] { return SilverBagInput15::create(); },
                     .dropOpenTexture = true}) {}

SilverBag15* SilverBag15::create() { return engine::finishCreate(new SilverBag15()); }
