#include "chapters/hotel_night/SuitcaseMan7.h"

#include "chapters/hotel_night/SuitcaseManInput7.h"
#include "engine/base/Create.h"

SuitcaseMan7::SuitcaseMan7()
    : LockedCloseUp({.layerName = LAYER_NAME,
                     .item = ItemIds::HOTEL_CORKSCREW,
                     .lockCondition = LOCK_SOLVED,
                     .openedCondition = OPENED,
                     .openDelay = OPEN_DELAY,
                     .createLock = [] { return SuitcaseManInput7::create(); }}) {}

SuitcaseMan7* SuitcaseMan7::create() { return engine::finishCreate(new SuitcaseMan7()); }
