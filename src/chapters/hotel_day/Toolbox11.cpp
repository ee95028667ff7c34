#include "chapters/hotel_day/Toolbox11.h"

#include "chapters/hotel_day/ToolboxInput11.h"
#include "engine/base/Create.h"
#include "framework/SoundManager.h"

Toolbox11::Toolbox11()
    : LockedCloseUp({LAYER_NAME, BINOCULARS, LOCK_SOLVED, OPENED, OPEN_DELAY, [] { return ToolboxInput11::create(); },
                     false, SoundManager::fileName::OPEN_RANGE}) {}

Toolbox11* Toolbox11::create() { return engine::finishCreate(new Toolbox11()); }
