/*
 * Configures the generic press-sequence lock with this cabinet's answer, its key count and the
 * condition it solves, and overrides the press sound and the precondition.
 */
#include "chapters/hotel_day/TvBoardRightInput9.h"

#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "engine/base/Create.h"
#include "framework/SoundManager.h"

// The spines of the mended books, left to right: 1 red, 2 blue, 3 yellow.
const std::vector<int> TvBoardRightInput9::CORRECT_ARRAY = {3, 1, 2, 2, 3, 1};

// The lock receives the address of the answer, which as a static member outlives each instance.
// The values in it run from 1 to KEY_COUNT.
TvBoardRightInput9::TvBoardRightInput9()
    : PressSequenceLock({.layerName = LAYER_NAME, .lockCondition = ConditionIds::TV_RIGHT_CABINET_LOCK_SOLVED},
                        {.answer = &CORRECT_ARRAY, .count = KEY_COUNT}) {}

TvBoardRightInput9* TvBoardRightInput9::create() { return engine::finishCreate(new TvBoardRightInput9()); }

void TvBoardRightInput9::playPress(engine::ui::Widget*) {
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::VANITY_BTN, 1.0f);
}

bool TvBoardRightInput9::prerequisite() const { return ProgressManager::isUsed(ItemIds::BOOK); }
