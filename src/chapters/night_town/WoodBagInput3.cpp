/*
 * Supplies the shared BarLock with the start, answer and current states of six bars.
 */
#include "chapters/night_town/WoodBagInput3.h"

#include "data/ConditionIds.h"
#include "engine/base/Create.h"
#include "framework/SoundManager.h"

const std::vector<int> WoodBagInput3::DEFAULT_BAR_LIST = {0, 0, 0, 0, 0, 0};
// The dots on the bus's six windows, front to back.
const std::vector<int> WoodBagInput3::CORRECT_BAR_LIST = {1, 3, 2, 0, 3, 1};
// Must stay below DEFAULT_BAR_LIST, which it copies during static initialisation.
std::vector<int> WoodBagInput3::currentBarList = WoodBagInput3::DEFAULT_BAR_LIST;

// No wrapTo of 1 here: the fourth bar's answer is 0, so that state has to stay reachable.
WoodBagInput3::WoodBagInput3()
    : BarLock({.layerName = LAYER_NAME, .lockCondition = ConditionIds::WOOD_BAG_LOCK_SOLVED},
              {.defaults = &DEFAULT_BAR_LIST, .answer = &CORRECT_BAR_LIST, .current = &currentBarList,
               .pictures = 3}) {}

WoodBagInput3* WoodBagInput3::create() { return engine::finishCreate(new WoodBagInput3()); }
