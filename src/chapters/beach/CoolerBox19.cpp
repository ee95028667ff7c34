#include "chapters/beach/CoolerBox19.h"

#include "chapters/beach/CoolerBoxInput19.h"
#include "engine/base/Create.h"

CoolerBox19::CoolerBox19()
    : LockedCloseUp({.layerName = LAYER_NAME,
                     .item = KNIFE,
                     .lockCondition = LOCK_SOLVED,
                     .openedCondition = OPENED,
                     .openDelay = OPEN_DELAY,
                     .createLock = [] { return CoolerBoxInput19::create(); }}) {}

CoolerBox19* CoolerBox19::create() { return engine::finishCreate(new CoolerBox19()); }
