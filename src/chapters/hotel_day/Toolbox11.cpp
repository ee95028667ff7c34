/*
 * Describes the toolbox to LockedCloseUp, which does the work: its item, the conditions for solved
 * and opened, the delay and the sound. The lock is handed over as a function, so a ToolboxInput11
 * is built only when that function is called.
 */
#include "chapters/hotel_day/Toolbox11.h"

#include "chapters/hotel_day/ToolboxInput11.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "engine/base/Create.h"
#include "framework/SoundManager.h"

Toolbox11::Toolbox11()
    : LockedCloseUp({.layerName = LAYER_NAME,
                     .item = ItemIds::HOTEL_BINOCULARS,
                     .lockCondition = ConditionIds::HOTEL_TOOLBOX_LOCK_SOLVED,
                     .openedCondition = ConditionIds::HOTEL_TOOLBOX_OPENED,
                     .openDelay = OPEN_DELAY,
                     .createLock = [] { return ToolboxInput11::create(); },
                     .openSound = SoundManager::fileName::OPEN_RANGE}) {}

Toolbox11* Toolbox11::create() { return engine::finishCreate(new Toolbox11()); }
