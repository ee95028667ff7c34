#include "chapters/evening_town/SuitcaseMapInput22.h"

#include "data/ConditionIds.h"
#include "engine/base/Create.h"
#include "framework/SoundManager.h"

const std::vector<int> SuitcaseMapInput22::DEFAULT_BAR_LIST = {0, 0, 0, 0, 0, 0, 0, 0};
// The route drawn on the town map (Map22, "route"): how many dots mark each of its eight stops,
// left to right.
const std::vector<int> SuitcaseMapInput22::CORRECT_BAR_LIST = {2, 0, 3, 1, 1, 3, 0, 2};
std::vector<int> SuitcaseMapInput22::currentBarList = SuitcaseMapInput22::DEFAULT_BAR_LIST;

SuitcaseMapInput22::SuitcaseMapInput22()
    : BarLock({.layerName = LAYER_NAME, .lockCondition = ConditionIds::MAP_SUITCASE_LOCK_SOLVED},
              {.defaults = &DEFAULT_BAR_LIST, .answer = &CORRECT_BAR_LIST, .current = &currentBarList,
               .pictures = PICTURES, .wrapTo = WRAP_TO}) {}

SuitcaseMapInput22* SuitcaseMapInput22::create() { return engine::finishCreate(new SuitcaseMapInput22()); }
