#include "chapters/beach/Radio20.h"

#include "chapters/beach/RadioInput20.h"
#include "engine/base/Create.h"

Radio20::Radio20()
    : LockedCloseUp({.layerName = LAYER_NAME,
                     .item = ITEM,
                     .lockCondition = LOCK_SOLVED,
                     .openedCondition = OPENED,
                     .openDelay = OPEN_DELAY,
                     .createLock = [] { return RadioInput20::create(); }}) {}

Radio20* Radio20::create() { return engine::finishCreate(new Radio20()); }
