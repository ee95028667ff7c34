#include "chapters/evening_town/SuitcaseMap22.h"

#include "chapters/evening_town/SuitcaseMapInput22.h"
#include "engine/base/Create.h"
#include "framework/SoundManager.h"

SuitcaseMap22* SuitcaseMap22::create() { return engine::finishCreate(new SuitcaseMap22()); }

bool SuitcaseMap22::init() {
    return initContainer(LAYER_NAME,
                         {.item = BOND,
                          .lockCondition = LOCK_SOLVED,
                          .openedCondition = OPENED,
                          .createLock = [] { return SuitcaseMapInput22::create(); },
                          .openSound = SoundManager::fileName::DOOR_OPEN_LIGHT});
}
