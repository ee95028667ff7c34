/*
 * Configures the shared BarLock with five bars, their answer and the rule for stepping, and adds a
 * story condition through prerequisite. The state of the bars lives in a static list, so each new
 * lock layer finds it as the last one left it.
 */
#include "chapters/evening_beach/CoolerBoxRedInput32.h"

#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "data/ProgressManager.h"
#include "engine/base/Create.h"
#include "framework/SoundManager.h"

const std::vector<int> CoolerBoxRedInput32::DEFAULT_BAR_LIST = {0, 0, 0, 0, 0};
// The five fish on the box's lid (CoolerBoxRed32, "label"): how many fins each shows, left to
// right.
const std::vector<int> CoolerBoxRedInput32::CORRECT_BAR_LIST = {3, 1, 4, 2, 2};
// Must stay below DEFAULT_BAR_LIST: statics of one file are initialised in order, and this one
// copies that list.
std::vector<int> CoolerBoxRedInput32::currentBarList = CoolerBoxRedInput32::DEFAULT_BAR_LIST;

CoolerBoxRedInput32::CoolerBoxRedInput32()
    : BarLock({.layerName = LAYER_NAME, .lockCondition = ConditionIds::EVENING_RED_COOLER_BOX_LOCK_SOLVED},
              {.defaults = &DEFAULT_BAR_LIST, .answer = &CORRECT_BAR_LIST, .current = &currentBarList,
               .pictures = PICTURES, .wrapTo = WRAP_TO}) {}

CoolerBoxRedInput32* CoolerBoxRedInput32::create() { return engine::finishCreate(new CoolerBoxRedInput32()); }

bool CoolerBoxRedInput32::prerequisite() const {
    return ProgressManager::isComplete(ConditionIds::ICE_CONES_SOLVED) &&
           ProgressManager::isUsed(ItemIds::EVENING_PHONE_BOX_KEY);
}
