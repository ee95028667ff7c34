#include "chapters/day_town/TrashInput14.h"

#include "data/ProgressManager.h"
#include "engine/base/Create.h"
#include "framework/SoundManager.h"

// The order in which the fence's two lights blink (view 16): 1 the left light, 2 the right one.
const std::vector<int> TrashInput14::CORRECT_ARRAY = {1, 2, 1, 1, 2, 2};

TrashInput14::TrashInput14()
    : PressSequenceLock({LAYER_NAME, LOCK_CONDITION}, {&CORRECT_ARRAY, KEY_COUNT, "", false, nullptr, 0, 0, 0}) {}

TrashInput14* TrashInput14::create() { return engine::finishCreate(new TrashInput14()); }

void TrashInput14::playPress(engine::ui::Widget*) {
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::VANITY_BTN, 1.0f);
}

bool TrashInput14::prerequisite() const { return ProgressManager::isUsed(AIR_PUMP); }
