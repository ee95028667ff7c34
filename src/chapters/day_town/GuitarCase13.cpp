/*
 * Supplies the guitar case's data to LockedCloseUp and adds no steps of its own. The lock
 * condition must stay the id GuitarCaseInput13 is built with, since it links the solved lock to
 * this case.
 */
#include "chapters/day_town/GuitarCase13.h"

#include "chapters/day_town/GuitarCaseInput13.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "engine/base/Create.h"

GuitarCase13::GuitarCase13()
    : LockedCloseUp({.layerName = LAYER_NAME,
                     .item = ItemIds::PIZZA_CUTTER,
                     .lockCondition = ConditionIds::DAY_GUITAR_CASE_LOCK_SOLVED,
                     .openedCondition = ConditionIds::DAY_GUITAR_CASE_OPENED,
                     .openDelay = OPEN_DELAY,
                     .createLock = [] { return GuitarCaseInput13::create(); },
                     .dropOpenTexture = true}) {}

GuitarCase13* GuitarCase13::create() { return engine::finishCreate(new GuitarCase13()); }
