/*
 * Describes the bench suitcase to LockedCloseUp, which does the work: the item inside, the two
 * conditions and the lock to create.
 */
#include "chapters/day_town/SuitcaseBench15.h"

#include "chapters/day_town/SuitcaseBenchInput15.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "engine/base/Create.h"

// The lock is passed as a function, so no SuitcaseBenchInput15 is built along with the suitcase
// itself.
SuitcaseBench15::SuitcaseBench15()
    : LockedCloseUp({.layerName = LAYER_NAME,
                     .item = ItemIds::MILK,
                     .lockCondition = ConditionIds::BENCH_SUITCASE_LOCK_SOLVED,
                     .openedCondition = ConditionIds::BENCH_SUITCASE_OPENED,
                     .openDelay = OPEN_DELAY,
                     .createLock = [] { return SuitcaseBenchInput15::create(); },
                     .dropOpenTexture = true}) {}

SuitcaseBench15* SuitcaseBench15::create() { return engine::finishCreate(new SuitcaseBench15()); }
