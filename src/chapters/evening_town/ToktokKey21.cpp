/*
 * Sets up a keyhole close-up for the tuktuk's key and replaces its closing with a delayed fade
 * that plays the engine sound.
 */
#include "chapters/evening_town/ToktokKey21.h"

#include "data/ItemIds.h"
#include "engine/base/Create.h"
#include "framework/SoundManager.h"

ToktokKey21::ToktokKey21()
    : KeyholeCloseUp({.layerName = LAYER_NAME, .key = ItemIds::TUKTUK_KEY, .block = TURN_BLOCK}) {}

ToktokKey21* ToktokKey21::create() { return engine::finishCreate(new ToktokKey21()); }

void ToktokKey21::close() {
    closeUnderFade(FADE_DELAY, [] { SoundManager::getInstance()->soundEffect(SoundManager::fileName::BIKE, 1.0f); });
}
