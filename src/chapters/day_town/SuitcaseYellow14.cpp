/*
 * Describes the yellow suitcase to LockedCloseUp and replaces its init to set the starting picture
 * by hand.
 */
#include "chapters/day_town/SuitcaseYellow14.h"

#include "chapters/day_town/SuitcaseYellowInput14.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "engine/base/Create.h"

SuitcaseYellow14::SuitcaseYellow14()
    : LockedCloseUp({.layerName = LAYER_NAME,
                     .item = ItemIds::DAY_CUTTER_BLADE,
                     .lockCondition = ConditionIds::DAY_YELLOW_SUITCASE_LOCK_SOLVED,
                     .openedCondition = ConditionIds::DAY_YELLOW_SUITCASE_OPENED,
                     .openDelay = OPEN_DELAY,
                     .createLock = [] { return SuitcaseYellowInput14::create(); }}) {}

SuitcaseYellow14* SuitcaseYellow14::create() { return engine::finishCreate(new SuitcaseYellow14()); }

// beginContainer has to succeed before openWidget is touched, and the open picture is hidden
// before endCloseUp finishes the setup.
bool SuitcaseYellow14::init() {
    if (!beginContainer()) return false;
    openWidget->setVisible(false);
    endCloseUp();
    return true;
}
