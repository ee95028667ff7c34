/*
 * Describes the diver's suitcase to the shared locked close-up, which does the work. Unlike the
 * beach's other locked close-ups here, it sets dropOpenTexture, so the open picture's texture is
 * not kept after the visit.
 */
#include "chapters/beach/SuitcaseDiver20.h"

#include "chapters/beach/SuitcaseDiverInput20.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "engine/base/Create.h"

SuitcaseDiver20::SuitcaseDiver20()
    : LockedCloseUp({.layerName = LAYER_NAME,
                     .item = ItemIds::BEACH_AIR_PUMP_HANDLE,
                     .lockCondition = ConditionIds::DIVER_SUITCASE_LOCK_SOLVED,
                     .openedCondition = ConditionIds::DIVER_SUITCASE_OPENED,
                     .openDelay = OPEN_DELAY,
                     .createLock = [] { return SuitcaseDiverInput20::create(); },
                     .dropOpenTexture = true}) {}

SuitcaseDiver20* SuitcaseDiver20::create() { return engine::finishCreate(new SuitcaseDiver20()); }
