/*
 * Configures a LockedCloseUp with the tennis ball as its content, separate conditions for the
 * solved lock and the first opening, and a factory that makes a fresh CoolerBoxRedInput20 for each
 * call.
 */
#include "chapters/beach/CoolerBoxRed20.h"

#include "chapters/beach/CoolerBoxRedInput20.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "engine/base/Create.h"

CoolerBoxRed20::CoolerBoxRed20()
    : LockedCloseUp({.layerName = LAYER_NAME,
                     .item = ItemIds::TENNIS_BALL,
                     .lockCondition = ConditionIds::RED_COOLER_BOX_LOCK_SOLVED,
                     .openedCondition = ConditionIds::RED_COOLER_BOX_OPENED,
                     .openDelay = OPEN_DELAY,
                     .createLock = [] { return CoolerBoxRedInput20::create(); }}) {}

CoolerBoxRed20* CoolerBoxRed20::create() { return engine::finishCreate(new CoolerBoxRed20()); }
