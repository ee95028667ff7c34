#include "chapters/beach/SuitcaseVenue17.h"

#include "chapters/beach/SuitcaseVenueInput17.h"
#include "engine/base/Create.h"

SuitcaseVenue17::SuitcaseVenue17()
    : LockedCloseUp({.layerName = LAYER_NAME,
                     .item = ITEM,
                     .lockCondition = LOCK_SOLVED,
                     .openedCondition = OPENED,
                     .openDelay = OPEN_DELAY,
                     .createLock = [] { return SuitcaseVenueInput17::create(); }}) {}

SuitcaseVenue17* SuitcaseVenue17::create() { return engine::finishCreate(new SuitcaseVenue17()); }
