/*
 * Gives PressSequenceLock its answer and key count, and overrides its hooks for the press sound,
 * the item needed and the item used up.
 */
#include "chapters/beach/GuitarCaseInput20.h"

#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "data/ProgressManager.h"
#include "engine/base/Create.h"
#include "framework/SoundManager.h"

const std::vector<int> GuitarCaseInput20::CORRECT_ARRAY = {1, 3, 2, 3, 1, 2};

GuitarCaseInput20::GuitarCaseInput20()
    : PressSequenceLock({.layerName = LAYER_NAME, .lockCondition = ConditionIds::BAR_GUITAR_CASE_LOCK_SOLVED},
                        {.answer = &CORRECT_ARRAY, .count = KEY_COUNT}) {}

GuitarCaseInput20* GuitarCaseInput20::create() { return engine::finishCreate(new GuitarCaseInput20()); }

// The key is ignored: every key sounds the same, so the sound does not tell them apart.
void GuitarCaseInput20::playPress(engine::ui::Widget*) {
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::VANITY_BTN, 1.0f);
}

bool GuitarCaseInput20::prerequisite() const { return ProgressManager::isGot(ItemIds::BEACH_BINOCULARS); }

// If the bag's lock is still unsolved, the binoculars stay in the bar for it.
void GuitarCaseInput20::beforeCondition() {
    // The binoculars' other use, the Santa bag's lock: whichever comes second uses them up.
    if (ProgressManager::isComplete(ConditionIds::SANTA_BAG_LOCK_SOLVED))
        ItemManager::getInstance()->removeItem(ItemIds::BEACH_BINOCULARS);
}
