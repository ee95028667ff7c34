#include "chapters/day_town/SuitcaseYellowManInput14.h"

#include "engine/base/Create.h"
#include "framework/SoundManager.h"

const std::vector<int> SuitcaseYellowManInput14::DEFAULT_BAR_LIST = {0, 0, 0, 0};
// The man's suitcase: the stripes of the elephant's blanket, counted left to right.
const std::vector<int> SuitcaseYellowManInput14::CORRECT_BAR_LIST = {2, 4, 1, 3};
std::vector<int> SuitcaseYellowManInput14::currentBarList = SuitcaseYellowManInput14::DEFAULT_BAR_LIST;

SuitcaseYellowManInput14::SuitcaseYellowManInput14()
    : BarLock({LAYER_NAME, LOCK_CONDITION},
              {&DEFAULT_BAR_LIST, &CORRECT_BAR_LIST, &currentBarList, PICTURES, 0, Display::SINGLE,
               SoundManager::fileName::VANITY_BTN}) {}

SuitcaseYellowManInput14* SuitcaseYellowManInput14::create() {
    return engine::finishCreate(new SuitcaseYellowManInput14());
}
