/*
 * Hands the layer name, the mop tip and a light door sound to the inherited container setup.
 */
#include "chapters/evening_town/BusBag23.h"

#include "data/ItemIds.h"
#include "engine/base/Create.h"
#include "framework/SoundManager.h"

BusBag23* BusBag23::create() { return engine::finishCreate(new BusBag23()); }

bool BusBag23::init() {
    return initContainer(LAYER_NAME, {.item = ItemIds::MOP_TIP, .openSound = SoundManager::fileName::DOOR_OPEN_LIGHT});
}
