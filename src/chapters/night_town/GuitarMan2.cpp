/*
 * Configures LockedCloseUp with the case's item, conditions and opening delay. The lock condition
 * must be the same one GuitarCaseInput2 passes to DigitLock, or solving the digits would not open
 * this case.
 */
#include "chapters/night_town/GuitarMan2.h"

#include "chapters/night_town/GuitarCaseInput2.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "engine/base/Create.h"

GuitarMan2::GuitarMan2()
    : LockedCloseUp({.layerName = LAYER_NAME,
                     .item = ItemIds::CLEANER_TIP,
                     .lockCondition = ConditionIds::LOBBY_GUITAR_CASE_LOCK_SOLVED,
                     .openedCondition = ConditionIds::LOBBY_GUITAR_CASE_OPENED,
                     .openDelay = OPEN_DELAY,
                     .createLock = [] { return GuitarCaseInput2::create(); }}) {}

GuitarMan2* GuitarMan2::create() { return engine::finishCreate(new GuitarMan2()); }
