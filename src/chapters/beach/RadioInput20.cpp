#include "chapters/beach/RadioInput20.h"

#include "data/ConditionIds.h"
#include "engine/base/Create.h"
#include "framework/SoundManager.h"

const std::vector<int> RadioInput20::DEFAULT_BAR_LIST = {0, 0, 0};
// The chair's tag: the three shells printed on it, one to three of them, in order.
const std::vector<int> RadioInput20::CORRECT_BAR_LIST = {2, 3, 1};
std::vector<int> RadioInput20::currentBarList = RadioInput20::DEFAULT_BAR_LIST;

RadioInput20::RadioInput20()
    : BarLock({.layerName = LAYER_NAME, .lockCondition = ConditionIds::RADIO_LOCK_SOLVED},
              {.defaults = &DEFAULT_BAR_LIST, .answer = &CORRECT_BAR_LIST, .current = &currentBarList,
               .pictures = PICTURES}) {}

RadioInput20* RadioInput20::create() { return engine::finishCreate(new RadioInput20()); }
