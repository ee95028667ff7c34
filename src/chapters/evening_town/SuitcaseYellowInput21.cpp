#include "chapters/evening_town/SuitcaseYellowInput21.h"

#include "data/ConditionIds.h"
#include "data/ProgressManager.h"
#include "engine/base/Create.h"
#include "framework/SoundManager.h"

// The sticker on the telephone box's door (TelephoneBox23, "sticker"): a circle, a triangle and a
// square, the shapes of keys 1, 2 and 3, read left to right.
const std::vector<int> SuitcaseYellowInput21::CORRECT_ARRAY = {2, 3, 1, 1, 3};

SuitcaseYellowInput21::SuitcaseYellowInput21()
    : PressSequenceLock({.layerName = LAYER_NAME, .lockCondition = ConditionIds::EVENING_YELLOW_SUITCASE_LOCK_SOLVED},
                        {.answer = &CORRECT_ARRAY, .count = KEY_COUNT}) {}

SuitcaseYellowInput21* SuitcaseYellowInput21::create() { return engine::finishCreate(new SuitcaseYellowInput21()); }

void SuitcaseYellowInput21::playPress(engine::ui::Widget*) {
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::VANITY_BTN, 1.0f);
}

bool SuitcaseYellowInput21::prerequisite() const { return ProgressManager::isComplete(ConditionIds::ICE_CONES_SOLVED); }
