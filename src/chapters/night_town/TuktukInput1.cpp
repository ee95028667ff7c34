#include "chapters/night_town/TuktukInput1.h"

#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "data/ProgressManager.h"
#include "engine/base/Create.h"
#include "engine/base/RefPtr.h"
#include "framework/SceneManager.h"
#include "framework/SoundManager.h"

// The magician's cards, left to right.
const std::vector<int> TuktukInput1::CORRECT_ARRAY = {2, 1, 3, 3, 1};

TuktukInput1::TuktukInput1()
    : PressSequenceLock(
          {.layerName = LAYER_NAME, .lockCondition = ConditionIds::TUKTUK_LOCK_SOLVED, .blockTime = BLOCK_TIME},
          {.answer = &CORRECT_ARRAY,
           .count = KEY_COUNT,
           .flashPrefix = "image_",
           .flashIn = 0.05f,
           .flashHold = 0.1f,
           .flashOut = 0.05f}) {}

TuktukInput1* TuktukInput1::create() { return engine::finishCreate(new TuktukInput1()); }

void TuktukInput1::playPress(engine::ui::Widget*) {
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::VANITY_BTN, 1.0f);
}

// Driving off takes the tuk-tuk and its close-up away: the run waits until the effector lying in it
// has been taken.
bool TuktukInput1::prerequisite() const {
    return ProgressManager::isComplete(ConditionIds::BALLOONS_POPPED) && ProgressManager::isGot(ItemIds::EFFECTOR);
}

void TuktukInput1::endAction() {
    engine::RefPtr<TuktukInput1> self(this);
    SceneManager::getInstance()->fade([self] {
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::BIKE, 1.0f);
        self->popIfTop(2);
    });
}
