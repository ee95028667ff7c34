#include "chapters/day_town/FenceBoxInput16.h"

#include "data/ConditionIds.h"
#include "data/ProgressManager.h"
#include "engine/base/Create.h"
#include "framework/SoundManager.h"

const std::vector<int> FenceBoxInput16::DEFAULT_BAR_LIST = {1, 1, 1, 1};
// The four clocks on the sign of the fence (FenceView16), behind the bus until it leaves:
// 3, 10, 7 and 12 o'clock from left to right.
const std::vector<int> FenceBoxInput16::CORRECT_BAR_LIST = {3, 10, 7, 12};
std::vector<int> FenceBoxInput16::currentBarList = FenceBoxInput16::DEFAULT_BAR_LIST;

FenceBoxInput16::FenceBoxInput16()
    : BarLock({.layerName = LAYER_NAME, .lockCondition = ConditionIds::FENCE_BOX_LOCK_SOLVED},
              {.defaults = &DEFAULT_BAR_LIST, .answer = &CORRECT_BAR_LIST, .current = &currentBarList,
               .pictures = PICTURES, .wrapTo = WRAP_TO}) {}

FenceBoxInput16* FenceBoxInput16::create() { return engine::finishCreate(new FenceBoxInput16()); }

bool FenceBoxInput16::prerequisite() const { return ProgressManager::isComplete(ConditionIds::DAY_BUS_LEFT); }
