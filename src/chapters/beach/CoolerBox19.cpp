/*
 * Configures a LockedCloseUp with the knife as its content, one condition for the solved lock and
 * another for the first opening, and a factory that makes a fresh CoolerBoxInput19 for each call.
 */
#include "chapters/beach/CoolerBox19.h"

#include "chapters/beach/CoolerBoxInput19.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "engine/base/Create.h"

CoolerBox19::CoolerBox19()
    : LockedCloseUp({.layerName = LAYER_NAME,
                     .item = ItemIds::BEACH_KNIFE,
                     .lockCondition = ConditionIds::BEACH_COOLER_BOX_LOCK_SOLVED,
                     .openedCondition = ConditionIds::BEACH_COOLER_BOX_OPENED,
                     .openDelay = OPEN_DELAY,
                     .createLock = [] { return CoolerBoxInput19::create(); }}) {}

CoolerBox19* CoolerBox19::create() { return engine::finishCreate(new CoolerBox19()); }
