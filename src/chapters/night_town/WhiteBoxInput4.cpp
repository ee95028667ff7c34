/*
 * Supplies the shared BarLock with the start, answer and current states of three bars.
 */
#include "chapters/night_town/WhiteBoxInput4.h"

#include "data/ConditionIds.h"
#include "engine/base/Create.h"
#include "framework/SoundManager.h"

const std::vector<int> WhiteBoxInput4::DEFAULT_BAR_LIST = {0, 0, 0};
// The three dice on the guitarist's amplifier.
const std::vector<int> WhiteBoxInput4::CORRECT_BAR_LIST = {5, 2, 6};
// Must stay below DEFAULT_BAR_LIST, since it copies that list during static initialisation.
std::vector<int> WhiteBoxInput4::currentBarList = WhiteBoxInput4::DEFAULT_BAR_LIST;

// The bars start at 0, but wrapTo sends a bar from 6 back to 1.
WhiteBoxInput4::WhiteBoxInput4()
    : BarLock({.layerName = LAYER_NAME, .lockCondition = ConditionIds::WHITE_GUITAR_CASE_LOCK_SOLVED},
              {.defaults = &DEFAULT_BAR_LIST, .answer = &CORRECT_BAR_LIST, .current = &currentBarList, .pictures = 6,
               .wrapTo = 1}) {}

WhiteBoxInput4* WhiteBoxInput4::create() { return engine::finishCreate(new WhiteBoxInput4()); }
