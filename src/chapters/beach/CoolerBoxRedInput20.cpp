#include "chapters/beach/CoolerBoxRedInput20.h"

#include "data/ConditionIds.h"
#include "engine/base/Create.h"
#include "framework/SoundManager.h"

const std::vector<int> CoolerBoxRedInput20::DEFAULT_BAR_LIST = {0, 0, 0};
// The shapes printed round the float ring beside the box (ParasolUkiwa20), left to right: the
// triangle, the square and the circle; the lock's pictures are 1 circle, 2 triangle, 3 square.
const std::vector<int> CoolerBoxRedInput20::CORRECT_BAR_LIST = {2, 3, 1};
std::vector<int> CoolerBoxRedInput20::currentBarList = CoolerBoxRedInput20::DEFAULT_BAR_LIST;

CoolerBoxRedInput20::CoolerBoxRedInput20()
    : BarLock({.layerName = LAYER_NAME, .lockCondition = ConditionIds::RED_COOLER_BOX_LOCK_SOLVED},
              {.defaults = &DEFAULT_BAR_LIST, .answer = &CORRECT_BAR_LIST, .current = &currentBarList,
               .pictures = PICTURES}) {}

CoolerBoxRedInput20* CoolerBoxRedInput20::create() { return engine::finishCreate(new CoolerBoxRedInput20()); }
