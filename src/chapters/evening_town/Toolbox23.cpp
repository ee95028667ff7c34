#include "chapters/evening_town/Toolbox23.h"

#include "chapters/evening_town/ToolboxInput23.h"
#include "engine/base/Create.h"
#include "framework/SoundManager.h"

Toolbox23* Toolbox23::create() { return engine::finishCreate(new Toolbox23()); }

bool Toolbox23::init() {
    return initContainer(LAYER_NAME,
                         {.item = KEY,
                          .lockCondition = LOCK_SOLVED,
                          .openedCondition = OPENED,
                          .createLock = [] { return ToolboxInput23::create(); },
                          .openSound = SoundManager::fileName::OPEN_RANGE});
}
