/*
 * Sets up a tune lock of seven keys and gives each key its sound. The constructor hands
 * PressSequenceLock the answer and the key prefix, and a press comes back through playPress to
 * soundEffect. CORRECT_ARRAY and NOTES share one numbering, so they must change together or the
 * tune heard no longer matches the answer.
 */
#include "chapters/night_town/PianoInput2.h"

#include <string>

#include "data/ConditionIds.h"
#include "engine/base/Create.h"
#include "engine/ui/Widget.h"
#include "framework/SoundManager.h"

// The tune on the pianist's sheet: F, A, F sharp, G, B, G sharp, A sharp.
const std::vector<int> PianoInput2::CORRECT_ARRAY = {1, 3, 5, 2, 4, 6, 7};

PianoInput2::PianoInput2()
    : PressSequenceLock({.layerName = LAYER_NAME, .lockCondition = ConditionIds::PIANO_LOCK_SOLVED},
                        {.answer = &CORRECT_ARRAY, .count = KEY_COUNT, .keyPrefix = "touch_", .renameKeys = true,
                         .flashPrefix = "obj_", .flashIn = 0.1f, .flashOut = 0.1f}) {}

PianoInput2* PianoInput2::create() { return engine::finishCreate(new PianoInput2()); }

void PianoInput2::soundEffect(engine::ui::Widget* key) {
    static const char* const NOTES[KEY_COUNT] = {SoundManager::fileName::F,  SoundManager::fileName::G,
                                                 SoundManager::fileName::A,  SoundManager::fileName::B,
                                                 SoundManager::fileName::F_, SoundManager::fileName::G_,
                                                 SoundManager::fileName::A_};
    const std::string& name = key->getName();
    // Key "5" gives index 4, the F sharp. "0", "8" and "12" are turned away here, before they
    // could index outside NOTES.
    if (name.size() != 1 || name[0] < '1' || name[0] > '0' + KEY_COUNT) return;
    SoundManager::getInstance()->soundEffect(NOTES[name[0] - '1'], 1.0f);
}
