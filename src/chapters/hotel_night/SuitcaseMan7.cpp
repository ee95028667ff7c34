/*
 * Configures a LockedCloseUp for the suitcase that holds the corkscrew; the lock's solving and the
 * suitcase's opening are two separate conditions.
 */
#include "chapters/hotel_night/SuitcaseMan7.h"

#include "chapters/hotel_night/SuitcaseManInput7.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "engine/base/Create.h"

// The lock is passed as a factory, so no SuitcaseManInput7 is built along with this layer.
SuitcaseMan7::SuitcaseMan7()
    : LockedCloseUp({.layerName = LAYER_NAME,
                     .item = ItemIds::HOTEL_CORKSCREW,
                     .lockCondition = ConditionIds::MAN_SUITCASE_LOCK_SOLVED,
                     .openedCondition = ConditionIds::MAN_SUITCASE_OPENED,
                     .openDelay = OPEN_DELAY,
                     .createLock = [] { return SuitcaseManInput7::create(); }}) {}

SuitcaseMan7* SuitcaseMan7::create() { return engine::finishCreate(new SuitcaseMan7()); }
