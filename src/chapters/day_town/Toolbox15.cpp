#include "chapters/day_town/Toolbox15.h"

#include "chapters/day_town/ToolboxInput15.h"
#include "engine/base/Create.h"
#include "framework/SoundManager.h"

Toolbox15::Toolbox15()
    : LockedCloseUp({LAYER_NAME, BRUSH, LOCK_SOLVED, OPENED, OPEN_DELAY, [] { return ToolboxInput15::create(); }, true,
                     SoundManager::fileName::OPEN_RANGE}) {}

Toolbox15* Toolbox15::create() { return engine::finishCreate(new Toolbox15()); }
