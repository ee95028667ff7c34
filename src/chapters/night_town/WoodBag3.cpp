#include "chapters/night_town/WoodBag3.h"

#include "chapters/night_town/WoodBagInput3.h"
#include "engine/base/Create.h"

WoodBag3::WoodBag3()
    : LockedCloseUp({.layerName = LAYER_NAME,
                     .item = ItemIds::CARROT,
                     .lockCondition = LOCK_SOLVED,
                     .openedCondition = OPENED,
                     .openDelay = OPEN_DELAY,
                     .createLock = [] { return WoodBagInput3::create(); },
                     .dropOpenTexture = true}) {}

WoodBag3* WoodBag3::create() { return engine::finishCreate(new WoodBag3()); }
