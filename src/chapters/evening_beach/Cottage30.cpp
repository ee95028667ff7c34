/*
 * Describes the cottage as data for the shared container code behind initContainer, with the digit
 * lock as the layer to create. The only other work is letting go of a texture on destruction.
 */
#include "chapters/evening_beach/Cottage30.h"

#include "chapters/evening_beach/CottageInput30.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "engine/base/Create.h"
#include "framework/LayerDress.h"
#include "framework/SoundManager.h"

Cottage30* Cottage30::create() { return engine::finishCreate(new Cottage30()); }

// Runs before the base destructor, so the inherited openWidget can still be read.
Cottage30::~Cottage30() { LayerDress::forgetTexture(openWidget); }

bool Cottage30::init() {
    return initContainer(LAYER_NAME,
                         {.item = ItemIds::EVENING_SCOOP,
                          .lockCondition = ConditionIds::EVENING_COTTAGE_LOCK_SOLVED,
                          .openedCondition = ConditionIds::EVENING_COTTAGE_OPENED,
                          .createLock = [] { return CottageInput30::create(); },
                          .openSound = SoundManager::fileName::DOOR_OPEN});
}
