/*
 * Sets up the LockedCloseUp container with its item, its two conditions and its lock. The lock is
 * passed as a function, so LockedCloseUp decides when a SuitcaseYellowManInput14 is built.
 */
#include "chapters/day_town/SuitcaseYellowMan14.h"

#include "chapters/day_town/SuitcaseYellowManInput14.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "engine/base/Create.h"

SuitcaseYellowMan14::SuitcaseYellowMan14()
    : LockedCloseUp({.layerName = LAYER_NAME,
                     .item = ItemIds::BLOWER,
                     .lockCondition = ConditionIds::DAY_MAN_SUITCASE_LOCK_SOLVED,
                     .openedCondition = ConditionIds::DAY_MAN_SUITCASE_OPENED,
                     .openDelay = OPEN_DELAY,
                     .createLock = [] { return SuitcaseYellowManInput14::create(); }}) {}

SuitcaseYellowMan14* SuitcaseYellowMan14::create() { return engine::finishCreate(new SuitcaseYellowMan14()); }

bool SuitcaseYellowMan14::init() {
    if (!beginContainer()) return false;
    // The suitcase starts drawn shut; this has to come after beginContainer has succeeded.
    openWidget->setVisible(false);
    endCloseUp();
    return true;
}
