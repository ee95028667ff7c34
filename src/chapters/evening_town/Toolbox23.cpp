/*
 * Describes a locked container to initContainer, which gets the item, the lock and opened
 * conditions, the sound and a factory for the lock's close-up. The factory is a callback, so no
 * lock layer is built here in advance.
 */
#include "chapters/evening_town/Toolbox23.h"

#include "chapters/evening_town/ToolboxInput23.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "engine/base/Create.h"
#include "framework/SoundManager.h"

Toolbox23* Toolbox23::create() { return engine::finishCreate(new Toolbox23()); }

bool Toolbox23::init() {
    return initContainer(LAYER_NAME,
                         {.item = ItemIds::TUKTUK_KEY,
                          .lockCondition = ConditionIds::EVENING_TOOLBOX_LOCK_SOLVED,
                          .openedCondition = ConditionIds::EVENING_TOOLBOX_OPENED,
                          .createLock = [] { return ToolboxInput23::create(); },
                          .openSound = SoundManager::fileName::OPEN_RANGE});
}
