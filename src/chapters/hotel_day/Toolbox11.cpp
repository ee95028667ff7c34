#include "chapters/hotel_day/Toolbox11.h"

#include "chapters/hotel_day/ToolboxInput11.h"
#include "engine/base/Create.h"
#include "framework/SoundManager.h"

Toolbox11::Toolbox11()
    : LockedCloseUp({.layerName = LAYER_NAME,
                     .item = BINOCULARS,
                     .lockCondition = LOCK_SOLVED,
                     .openedCondition = OPENED,
                     .openDelay = OPEN_DELAY,
                     .createLock = [] { return ToolboxInput11::create(); },
                     .openSound = SoundManager::fileName::OPEN_RANGE}) {}

Toolbox11* Toolbox11::create() { return engine::finishCreate(new Toolbox11()); }
