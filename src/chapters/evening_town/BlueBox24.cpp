/*
 * Sets up the shared container with the broken brush, its two conditions, the door sound and a
 * factory for the meter lock. BlueBoxMeter24 is built with the same lock condition, so change it
 * in both places.
 */
#include "chapters/evening_town/BlueBox24.h"

#include "chapters/evening_town/BlueBoxMeter24.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "engine/base/Create.h"
#include "framework/SoundManager.h"

BlueBox24* BlueBox24::create() { return engine::finishCreate(new BlueBox24()); }

bool BlueBox24::init() {
    return initContainer(LAYER_NAME,
                         {.item = ItemIds::BRUSH_BROKEN,
                          .lockCondition = ConditionIds::BLUE_BOX_LOCK_SOLVED,
                          .openedCondition = ConditionIds::BLUE_BOX_OPENED,
                          .createLock = [] { return BlueBoxMeter24::create(); },
                          .openSound = SoundManager::fileName::DOOR_OPEN_LIGHT});
}
