/*
 * Fills in the shared locked close-up for the radio; the lock is made anew by each factory call,
 * while its bar states live on in a static list of RadioInput20.
 */
#include "chapters/beach/Radio20.h"

#include "chapters/beach/RadioInput20.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "engine/base/Create.h"

Radio20::Radio20()
    : LockedCloseUp({.layerName = LAYER_NAME,
                     .item = ItemIds::BEACH_CLEANER,
                     .lockCondition = ConditionIds::RADIO_LOCK_SOLVED,
                     .openedCondition = ConditionIds::RADIO_OPENED,
                     .openDelay = OPEN_DELAY,
                     .createLock = [] { return RadioInput20::create(); }}) {}

Radio20* Radio20::create() { return engine::finishCreate(new Radio20()); }
