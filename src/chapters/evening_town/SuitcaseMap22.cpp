#include "chapters/evening_town/SuitcaseMap22.h"

#include "chapters/evening_town/SuitcaseMapInput22.h"
#include "engine/base/Create.h"
#include "framework/SoundManager.h"

SuitcaseMap22* SuitcaseMap22::create() { return engine::finishCreate(new SuitcaseMap22()); }

bool SuitcaseMap22::init() {
    return initContainer(LAYER_NAME,
                         Container::locked(BOND, LOCK_SOLVED, OPENED, [] { return SuitcaseMapInput22::create(); },
                                           SoundManager::fileName::DOOR_OPEN_LIGHT));
}
