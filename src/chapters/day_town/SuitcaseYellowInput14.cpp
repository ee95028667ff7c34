#include "chapters/day_town/SuitcaseYellowInput14.h"

#include "engine/base/Create.h"
#include "framework/SoundManager.h"

const std::vector<int> SuitcaseYellowInput14::DEFAULT_BAR_LIST = {1, 1, 1, 1};
// The map's suitcase: the pins on the map, counted in each of its four columns.
const std::vector<int> SuitcaseYellowInput14::CORRECT_BAR_LIST = {3, 1, 4, 2};
std::vector<int> SuitcaseYellowInput14::currentBarList = SuitcaseYellowInput14::DEFAULT_BAR_LIST;

SuitcaseYellowInput14::SuitcaseYellowInput14()
    : BarLock({LAYER_NAME, LOCK_CONDITION},
              {&DEFAULT_BAR_LIST, &CORRECT_BAR_LIST, &currentBarList, PICTURES, 0, Display::SINGLE,
               SoundManager::fileName::VANITY_BTN}) {}

SuitcaseYellowInput14* SuitcaseYellowInput14::create() { return engine::finishCreate(new SuitcaseYellowInput14()); }

bool SuitcaseYellowInput14::prerequisite() const { return ProgressManager::isComplete(BUS_LEFT); }
