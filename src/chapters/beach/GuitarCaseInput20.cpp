#include "chapters/beach/GuitarCaseInput20.h"

#include "data/ProgressManager.h"
#include "engine/base/Create.h"
#include "framework/SoundManager.h"

const std::vector<int> GuitarCaseInput20::CORRECT_ARRAY = {1, 3, 2, 3, 1, 2};

GuitarCaseInput20::GuitarCaseInput20()
    : PressSequenceLock({.layerName = LAYER_NAME, .lockCondition = LOCK_CONDITION},
                        {.answer = &CORRECT_ARRAY, .count = KEY_COUNT}) {}

GuitarCaseInput20* GuitarCaseInput20::create() { return engine::finishCreate(new GuitarCaseInput20()); }

void GuitarCaseInput20::playPress(engine::ui::Widget*) {
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::VANITY_BTN, 1.0f);
}

bool GuitarCaseInput20::prerequisite() const { return ProgressManager::isGot(BINOCULARS); }

void GuitarCaseInput20::beforeCondition() {
    if (ProgressManager::isComplete(SANTA_BAG_SOLVED)) ItemManager::getInstance()->removeItem(BINOCULARS);
}
