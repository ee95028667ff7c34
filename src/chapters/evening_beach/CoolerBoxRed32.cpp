/*
 * Describes the box as data for the shared container code behind initContainer: what lies inside,
 * which conditions stand for solved and opened, how to build the lock and which sound goes with
 * the opening. The class adds no tap or redraw code of its own.
 */
#include "chapters/evening_beach/CoolerBoxRed32.h"

#include "chapters/evening_beach/CoolerBoxRedInput32.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "engine/base/Create.h"
#include "framework/SoundManager.h"

CoolerBoxRed32* CoolerBoxRed32::create() { return engine::finishCreate(new CoolerBoxRed32()); }

bool CoolerBoxRed32::init() {
    return initContainer(LAYER_NAME,
                         {.item = ItemIds::EVENING_FISH_NET,
                          .lockCondition = ConditionIds::EVENING_RED_COOLER_BOX_LOCK_SOLVED,
                          .openedCondition = ConditionIds::EVENING_RED_COOLER_BOX_OPENED,
                          .createLock = [] { return CoolerBoxRedInput32::create(); },
                          .openSound = SoundManager::fileName::DOOR_OPEN_LIGHT});
}
