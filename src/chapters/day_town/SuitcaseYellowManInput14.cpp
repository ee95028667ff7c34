/*
 * Hands BarLock the start states, the answer and the address of a static list of current states,
 * so the bars stay as they were left when the layer goes.
 */
#include "chapters/day_town/SuitcaseYellowManInput14.h"

#include "data/ConditionIds.h"
#include "engine/base/Create.h"
#include "framework/SoundManager.h"

const std::vector<int> SuitcaseYellowManInput14::DEFAULT_BAR_LIST = {0, 0, 0, 0};
// The man's suitcase: the stripes of the elephant's blanket, counted left to right.
const std::vector<int> SuitcaseYellowManInput14::CORRECT_BAR_LIST = {2, 4, 1, 3};
// Must stay below DEFAULT_BAR_LIST: statics in one source file are built in order, and this one
// copies it.
std::vector<int> SuitcaseYellowManInput14::currentBarList = SuitcaseYellowManInput14::DEFAULT_BAR_LIST;

SuitcaseYellowManInput14::SuitcaseYellowManInput14()
    : BarLock({.layerName = LAYER_NAME, .lockCondition = ConditionIds::DAY_MAN_SUITCASE_LOCK_SOLVED},
              {.defaults = &DEFAULT_BAR_LIST, .answer = &CORRECT_BAR_LIST, .current = &currentBarList,
               .pictures = PICTURES}) {}

SuitcaseYellowManInput14* SuitcaseYellowManInput14::create() {
    return engine::finishCreate(new SuitcaseYellowManInput14());
}
