#include "chapters/day_town/Toolbox15.h"

#include "chapters/day_town/ToolboxInput15.h"
#include "engine/base/Create.h"
#include "framework/SoundManager.h"

Toolbox15::Toolbox15()
    : LockedCloseUp({.layerName = LAYER_NAME,
                     .item = BRUSH,
                     .lockCondition = LOCK_SOLVED,
                     .openedCondition = OPENED,
                     .openDelay = OPEN_DELAY,
                     .createLock = [] { return ToolboxInput15::create(); },
                     .dropOpenTexture = true,
                     .openSound = SoundManager::fileName::OPEN_RANGE}) {}

Toolbox15* Toolbox15::create() { return engine::finishCreate(new Toolbox15()); }
