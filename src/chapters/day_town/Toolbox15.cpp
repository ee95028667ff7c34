/*
 * Configures LockedCloseUp and has no init of its own, so the base class does the whole setup.
 * Unlike SuitcaseYellowMan14 and TrashView14, it also sets dropOpenTexture and an opening sound.
 */
#include "chapters/day_town/Toolbox15.h"

#include "chapters/day_town/ToolboxInput15.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "engine/base/Create.h"
#include "framework/SoundManager.h"

Toolbox15::Toolbox15()
    : LockedCloseUp({.layerName = LAYER_NAME,
                     .item = ItemIds::DAY_BRUSH,
                     .lockCondition = ConditionIds::DAY_TOOLBOX_LOCK_SOLVED,
                     .openedCondition = ConditionIds::DAY_TOOLBOX_OPENED,
                     .openDelay = OPEN_DELAY,
                     .createLock = [] { return ToolboxInput15::create(); },
                     .dropOpenTexture = true,
                     .openSound = SoundManager::fileName::OPEN_RANGE}) {}

Toolbox15* Toolbox15::create() { return engine::finishCreate(new Toolbox15()); }
