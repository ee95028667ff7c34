#include "chapters/day_town/TrashInput14.h"

#include "chapters/day_town/FenceView16.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "data/ProgressManager.h"
#include "engine/base/Create.h"
#include "framework/SoundManager.h"

// The order in which the fence's two lights blink (view 16): 1 the left light, 2 the right one;
// taken from the fence so the clue and the answer cannot drift apart.
const std::vector<int> TrashInput14::CORRECT_ARRAY(FenceView16::BLINKS.begin(), FenceView16::BLINKS.end());

TrashInput14::TrashInput14()
    : PressSequenceLock({.layerName = LAYER_NAME, .lockCondition = ConditionIds::DAY_TRASH_LOCK_SOLVED},
                        {.answer = &CORRECT_ARRAY, .count = KEY_COUNT}) {}

TrashInput14* TrashInput14::create() { return engine::finishCreate(new TrashInput14()); }

void TrashInput14::playPress(engine::ui::Widget*) {
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::VANITY_BTN, 1.0f);
}

bool TrashInput14::prerequisite() const { return ProgressManager::isUsed(ItemIds::DAY_AIR_PUMP); }
