#include "chapters/beach/SuitcaseDiver20.h"

#include "chapters/beach/SuitcaseDiverInput20.h"
#include "engine/base/Create.h"

SuitcaseDiver20::SuitcaseDiver20()
    : LockedCloseUp({.layerName = LAYER_NAME,
                     .item = ITEM,
                     .lockCondition = LOCK_SOLVED,
                     .openedCondition = OPENED,
                     .openDelay = OPEN_DELAY,
                     .createLock = [] { return SuitcaseDiverInput20::create(); },
                     .dropOpenTexture = true}) {}

SuitcaseDiver20* SuitcaseDiver20::create() { return engine::finishCreate(new SuitcaseDiver20()); }
