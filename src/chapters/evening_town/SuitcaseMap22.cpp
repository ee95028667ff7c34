/*
 * Describes the suitcase to initContainer as plain data: item, two conditions, lock maker and
 * sound.
 */
#include "chapters/evening_town/SuitcaseMap22.h"

#include "chapters/evening_town/SuitcaseMapInput22.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "engine/base/Create.h"
#include "framework/SoundManager.h"

SuitcaseMap22* SuitcaseMap22::create() { return engine::finishCreate(new SuitcaseMap22()); }

bool SuitcaseMap22::init() {
    // The lock condition must be the one SuitcaseMapInput22 is built with, since it is what ties
    // the two layers together.
    return initContainer(LAYER_NAME,
                         {.item = ItemIds::EVENING_BOND,
                          .lockCondition = ConditionIds::MAP_SUITCASE_LOCK_SOLVED,
                          .openedCondition = ConditionIds::MAP_SUITCASE_OPENED,
                          .createLock = [] { return SuitcaseMapInput22::create(); },
                          .openSound = SoundManager::fileName::DOOR_OPEN_LIGHT});
}
