#include "chapters/beach/SuitcaseVenueInput17.h"

#include "engine/base/Create.h"
#include "framework/SoundManager.h"

const std::vector<int> SuitcaseVenueInput17::DEFAULT_BAR_LIST = {0, 0, 0, 0};
// The four stickers on the suitcase as the venue shows it: dots counted from left to right.
const std::vector<int> SuitcaseVenueInput17::CORRECT_BAR_LIST = {4, 2, 3, 1};
std::vector<int> SuitcaseVenueInput17::currentBarList = SuitcaseVenueInput17::DEFAULT_BAR_LIST;

SuitcaseVenueInput17::SuitcaseVenueInput17()
    : BarLock({LAYER_NAME, LOCK_CONDITION},
              {&DEFAULT_BAR_LIST, &CORRECT_BAR_LIST, &currentBarList, PICTURES, 0, Display::SINGLE,
               SoundManager::fileName::VANITY_BTN}) {}

SuitcaseVenueInput17* SuitcaseVenueInput17::create() { return engine::finishCreate(new SuitcaseVenueInput17()); }
