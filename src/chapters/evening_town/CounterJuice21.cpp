/*
 * Sets up a four-bar lock on top of BarLock. The constructor passes the condition, the lists and
 * the display, init picks the levels to draw first, and prerequisite ties the answer to the bus
 * having left.
 */
#include "chapters/evening_town/CounterJuice21.h"

#include "data/ConditionIds.h"
#include "engine/base/Create.h"
#include "framework/SoundManager.h"

const std::vector<int> CounterJuice21::DEFAULT_BAR_LIST = {0, 0, 0, 0};
// The four glasses on the counter's menu board, filled to two, three, one and two of three marks.
const std::vector<int> CounterJuice21::CORRECT_BAR_LIST = {2, 3, 1, 2};
// A copy of the defaults, so it must stay below them: statics of one file are initialised in
// order, and higher up it would copy a vector not yet built.
std::vector<int> CounterJuice21::currentBarList = CounterJuice21::DEFAULT_BAR_LIST;

CounterJuice21::CounterJuice21()
    : BarLock({.layerName = LAYER_NAME,
               .lockCondition = ConditionIds::EVENING_COUNTER_JUICE_SOLVED,
               .blockTime = SOLVE_BLOCK},
              {.defaults = &DEFAULT_BAR_LIST,
               .answer = &CORRECT_BAR_LIST,
               .current = &currentBarList,
               .pictures = 3,
               .display = Display::LEVEL,
               .pressSound = SoundManager::fileName::JUICE_INPUT}) {}

CounterJuice21* CounterJuice21::create() { return engine::finishCreate(new CounterJuice21()); }

bool CounterJuice21::init() {
    if (!initLock()) return false;
    // A solved lock opens on 2, 3, 1, 2 whatever currentBarList holds; an unsolved one takes up
    // the levels kept there.
    if (!setupBars(ProgressManager::isComplete(ConditionIds::EVENING_COUNTER_JUICE_SOLVED) ? CORRECT_BAR_LIST
                                                                                           : currentBarList))
        return false;
    finishInit();
    return true;
}

bool CounterJuice21::prerequisite() const { return ProgressManager::isComplete(ConditionIds::EVENING_BUS_LEFT); }
