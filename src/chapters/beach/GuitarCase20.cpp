/*
 * Configures a LockedCloseUp with the bond as its content, separate conditions for the solved lock
 * and the first opening, and a factory that makes a fresh GuitarCaseInput20 for each call.
 */
#include "chapters/beach/GuitarCase20.h"

#include "chapters/beach/GuitarCaseInput20.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "engine/base/Create.h"

GuitarCase20::GuitarCase20()
    : LockedCloseUp({.layerName = LAYER_NAME,
                     .item = ItemIds::BEACH_BOND,
                     .lockCondition = ConditionIds::BAR_GUITAR_CASE_LOCK_SOLVED,
                     .openedCondition = ConditionIds::BAR_GUITAR_CASE_OPENED,
                     .openDelay = OPEN_DELAY,
                     .createLock = [] { return GuitarCaseInput20::create(); }}) {}

GuitarCase20* GuitarCase20::create() { return engine::finishCreate(new GuitarCase20()); }
