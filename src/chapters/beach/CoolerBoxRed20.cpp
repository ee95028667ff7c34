#include "chapters/beach/CoolerBoxRed20.h"

#include "chapters/beach/CoolerBoxRedInput20.h"
#include "engine/base/Create.h"

CoolerBoxRed20::CoolerBoxRed20()
    : LockedCloseUp({.layerName = LAYER_NAME,
                     .item = ITEM,
                     .lockCondition = LOCK_SOLVED,
                     .openedCondition = OPENED,
                     .openDelay = OPEN_DELAY,
                     .createLock = [] { return CoolerBoxRedInput20::create(); }}) {}

CoolerBoxRed20* CoolerBoxRed20::create() { return engine::finishCreate(new CoolerBoxRed20()); }
