/*
 * Sets up the shared container close-up with the paints as its item and the cushion sound, played
 * at half volume.
 */
#include "chapters/evening_hotel/Pillow26.h"

#include "data/ItemIds.h"
#include "engine/base/Create.h"
#include "framework/SoundManager.h"

Pillow26* Pillow26::create() { return engine::finishCreate(new Pillow26()); }

bool Pillow26::init() {
    return initContainer(
        LAYER_NAME, {.item = ItemIds::PAINTS, .openSound = SoundManager::fileName::CUSHION, .openVolume = OPEN_VOLUME});
}
