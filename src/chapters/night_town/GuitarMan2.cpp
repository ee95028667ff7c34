#include "chapters/night_town/GuitarMan2.h"

#include "chapters/night_town/GuitarCaseInput2.h"
#include "engine/base/Create.h"

GuitarMan2::GuitarMan2()
    : LockedCloseUp({.layerName = LAYER_NAME,
                     .item = CLEANER_TIP,
                     .lockCondition = CASE_LOCKED,
                     .openedCondition = CASE_OPENED,
                     .openDelay = OPEN_DELAY,
                     .createLock = [] { return GuitarCaseInput2::create(); }}) {}

GuitarMan2* GuitarMan2::create() { return engine::finishCreate(new GuitarMan2()); }
