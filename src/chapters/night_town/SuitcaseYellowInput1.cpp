/*
 * Configures a four-bar lock whose bars keep their state between visits. BarLock works on the
 * three lists by pointer, and prerequisite adds the two conditions that must hold before it may
 * open.
 */
#include "chapters/night_town/SuitcaseYellowInput1.h"

#include "data/ConditionIds.h"
#include "engine/base/Create.h"
#include "framework/SoundManager.h"

// State 0 shows none of the three pictures, so the third bar already matches the answer at the
// start.
const std::vector<int> SuitcaseYellowInput1::DEFAULT_BAR_LIST = {0, 0, 0, 0};
// The colours of the elephant's blanket: yellow, red, none, blue.
const std::vector<int> SuitcaseYellowInput1::CORRECT_BAR_LIST = {3, 1, 0, 2};
// Must stay below DEFAULT_BAR_LIST: statics in one source file are initialised in order, and this
// one copies it.
std::vector<int> SuitcaseYellowInput1::currentBarList = SuitcaseYellowInput1::DEFAULT_BAR_LIST;

SuitcaseYellowInput1::SuitcaseYellowInput1()
    : BarLock({.layerName = LAYER_NAME, .lockCondition = ConditionIds::YELLOW_SUITCASE_LOCK_SOLVED},
              {.defaults = &DEFAULT_BAR_LIST, .answer = &CORRECT_BAR_LIST, .current = &currentBarList,
               .pictures = 3}) {}

SuitcaseYellowInput1* SuitcaseYellowInput1::create() { return engine::finishCreate(new SuitcaseYellowInput1()); }

bool SuitcaseYellowInput1::prerequisite() const {
    return ProgressManager::isComplete(ConditionIds::COUNTER_JUICE_SOLVED) &&
           ProgressManager::isComplete(ConditionIds::WAITER_CALLED);
}
