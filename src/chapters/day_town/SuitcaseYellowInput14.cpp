/*
 * Supplies BarLock with its start bars, answer and current bars, and makes the lock wait for the
 * bus.
 */
#include "chapters/day_town/SuitcaseYellowInput14.h"

#include "data/ConditionIds.h"
#include "engine/base/Create.h"
#include "framework/SoundManager.h"

// From these bars the answer is 2, 0, 3 and 1 taps away, as each tap adds one bar.
const std::vector<int> SuitcaseYellowInput14::DEFAULT_BAR_LIST = {1, 1, 1, 1};
// The map's suitcase: the pins on the map, counted in each of its four columns.
const std::vector<int> SuitcaseYellowInput14::CORRECT_BAR_LIST = {3, 1, 4, 2};
// A copy made at program start, so the defaults must be defined first.
std::vector<int> SuitcaseYellowInput14::currentBarList = SuitcaseYellowInput14::DEFAULT_BAR_LIST;

// No wrapTo is given here, so BarLock's own default decides what follows the fourth bar.
SuitcaseYellowInput14::SuitcaseYellowInput14()
    : BarLock({.layerName = LAYER_NAME, .lockCondition = ConditionIds::DAY_YELLOW_SUITCASE_LOCK_SOLVED},
              {.defaults = &DEFAULT_BAR_LIST, .answer = &CORRECT_BAR_LIST, .current = &currentBarList,
               .pictures = PICTURES}) {}

SuitcaseYellowInput14* SuitcaseYellowInput14::create() { return engine::finishCreate(new SuitcaseYellowInput14()); }

bool SuitcaseYellowInput14::prerequisite() const { return ProgressManager::isComplete(ConditionIds::DAY_BUS_LEFT); }
