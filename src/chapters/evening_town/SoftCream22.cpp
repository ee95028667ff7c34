/*
 * Sets the stand up through initContainer with an item and a quiet opening sound, and no lock.
 */
#include "chapters/evening_town/SoftCream22.h"

#include "data/ItemIds.h"
#include "engine/base/Create.h"
#include "framework/LayerDress.h"
#include "framework/SoundManager.h"

SoftCream22* SoftCream22::create() { return engine::finishCreate(new SoftCream22()); }

// Runs before the base class is destroyed, while openWidget can still be read.
SoftCream22::~SoftCream22() { LayerDress::forgetTexture(openWidget); }

bool SoftCream22::init() {
    return initContainer(LAYER_NAME,
                         {.item = ItemIds::GAS_CYLINDER,
                          .openSound = SoundManager::fileName::BTN_CUTE,
                          .openVolume = OPEN_VOLUME});
}
