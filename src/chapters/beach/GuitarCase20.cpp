#include "chapters/beach/GuitarCase20.h"

#include "chapters/beach/GuitarCaseInput20.h"
#include "engine/base/Create.h"

GuitarCase20::GuitarCase20()
    : LockedCloseUp({.layerName = LAYER_NAME,
                     .item = ITEM,
                     .lockCondition = LOCK_SOLVED,
                     .openedCondition = OPENED,
                     .openDelay = OPEN_DELAY,
                     .createLock = [] { return GuitarCaseInput20::create(); }}) {}

GuitarCase20* GuitarCase20::create() { return engine::finishCreate(new GuitarCase20()); }
