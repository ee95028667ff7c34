/*
 * Gives the shared locked close-up the data for the venue's suitcase. Solving and opening are two
 * separate conditions, so a lock already solved can be told from a case that has already been
 * opened.
 */
#include "chapters/beach/SuitcaseVenue17.h"

#include "chapters/beach/SuitcaseVenueInput17.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "engine/base/Create.h"

SuitcaseVenue17::SuitcaseVenue17()
    : LockedCloseUp({.layerName = LAYER_NAME,
                     .item = ItemIds::BEACH_HEEL_PARTS,
                     .lockCondition = ConditionIds::VENUE_SUITCASE_LOCK_SOLVED,
                     .openedCondition = ConditionIds::VENUE_SUITCASE_OPENED,
                     .openDelay = OPEN_DELAY,
                     .createLock = [] { return SuitcaseVenueInput17::create(); }}) {}

SuitcaseVenue17* SuitcaseVenue17::create() { return engine::finishCreate(new SuitcaseVenue17()); }
