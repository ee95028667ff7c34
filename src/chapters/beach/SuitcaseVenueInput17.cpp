#include "chapters/beach/SuitcaseVenueInput17.h"

#include "data/ConditionIds.h"
#include "engine/base/Create.h"
#include "framework/SoundManager.h"

const std::vector<int> SuitcaseVenueInput17::DEFAULT_BAR_LIST = {0, 0, 0, 0};
// The four stickers on the suitcase as the venue shows it: dots counted from left to right.
const std::vector<int> SuitcaseVenueInput17::CORRECT_BAR_LIST = {4, 2, 3, 1};
std::vector<int> SuitcaseVenueInput17::currentBarList = SuitcaseVenueInput17::DEFAULT_BAR_LIST;

SuitcaseVenueInput17::SuitcaseVenueInput17()
    : BarLock({.layerName = LAYER_NAME, .lockCondition = ConditionIds::VENUE_SUITCASE_LOCK_SOLVED},
              {.defaults = &DEFAULT_BAR_LIST, .answer = &CORRECT_BAR_LIST, .current = &currentBarList,
               .pictures = PICTURES}) {}

SuitcaseVenueInput17* SuitcaseVenueInput17::create() { return engine::finishCreate(new SuitcaseVenueInput17()); }
