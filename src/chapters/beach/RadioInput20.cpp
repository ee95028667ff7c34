#include "chapters/beach/RadioInput20.h"

#include "engine/base/Create.h"
#include "framework/SoundManager.h"

const std::vector<int> RadioInput20::DEFAULT_BAR_LIST = {0, 0, 0};
// The chair's tag: the three shells printed on it, one to three of them, in order.
const std::vector<int> RadioInput20::CORRECT_BAR_LIST = {2, 3, 1};
std::vector<int> RadioInput20::currentBarList = RadioInput20::DEFAULT_BAR_LIST;

RadioInput20::RadioInput20()
    : BarLock({LAYER_NAME, LOCK_CONDITION},
              {&DEFAULT_BAR_LIST, &CORRECT_BAR_LIST, &currentBarList, PICTURES, 0, Display::SINGLE,
               SoundManager::fileName::VANITY_BTN}) {}

RadioInput20* RadioInput20::create() { return engine::finishCreate(new RadioInput20()); }
