/*
 * Hands the suitcase's item, conditions, delay and lock maker to LockedCloseUp and adds no
 * behaviour of its own.
 */
#include "chapters/evening_town/SuitcaseYellow21.h"

#include "chapters/evening_town/SuitcaseYellowInput21.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "engine/base/Create.h"

// The lock condition must stay the one SuitcaseYellowInput21 gives its own base, or the two would
// lose touch.
SuitcaseYellow21::SuitcaseYellow21()
    : LockedCloseUp({.layerName = LAYER_NAME,
                     .item = ItemIds::EVENING_KNIFE,
                     .lockCondition = ConditionIds::EVENING_YELLOW_SUITCASE_LOCK_SOLVED,
                     .openedCondition = ConditionIds::EVENING_YELLOW_SUITCASE_OPENED,
                     .openDelay = OPEN_DELAY,
                     .createLock = [] { return SuitcaseYellowInput21::create(); }}) {}

SuitcaseYellow21* SuitcaseYellow21::create() { return engine::finishCreate(new SuitcaseYellow21()); }
