#include "chapters/day_town/SilverBagInput15.h"

#include "data/ConditionIds.h"
#include "engine/base/Create.h"
#include "framework/SoundManager.h"

const std::vector<int> SilverBagInput15::DEFAULT_BAR_LIST = {0, 0, 0, 0, 0, 0};
// The six flowers on the aloha shirt of the man holding the bag (Man15), left to right.
const std::vector<int> SilverBagInput15::CORRECT_BAR_LIST = {2, 1, 3, 3, 1, 2};
std::vector<int> SilverBagInput15::currentBarList = SilverBagInput15::DEFAULT_BAR_LIST;

SilverBagInput15::SilverBagInput15()
    : BarLock({.layerName = LAYER_NAME, .lockCondition = ConditionIds::SILVER_BAG_LOCK_SOLVED},
              {.defaults = &DEFAULT_BAR_LIST, .answer = &CORRECT_BAR_LIST, .current = &currentBarList,
               .pictures = PICTURES, .wrapTo = WRAP_TO}) {}

SilverBagInput15* SilverBagInput15::create() { return engine::finishCreate(new SilverBagInput15()); }
