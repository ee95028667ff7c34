#include "chapters/evening_beach/CoolerBoxRed32.h"

#include "chapters/evening_beach/CoolerBoxRedInput32.h"
#include "engine/base/Create.h"
#include "framework/SoundManager.h"

CoolerBoxRed32* CoolerBoxRed32::create() { return engine::finishCreate(new CoolerBoxRed32()); }

bool CoolerBoxRed32::init() {
    return initContainer(LAYER_NAME,
                         Container::locked(NET_FISH, LOCK_SOLVED, OPENED, [] { return CoolerBoxRedInput32::create(); },
                                           SoundManager::fileName::DOOR_OPEN_LIGHT));
}
