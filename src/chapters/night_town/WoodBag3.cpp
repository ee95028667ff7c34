#include "chapters/night_town/WoodBag3.h"

#include "chapters/night_town/WoodBagInput3.h"
#include "engine/base/Create.h"

WoodBag3::WoodBag3()
    : LockedCloseUp({LAYER_NAME, ItemIds::CARROT, LOCK_SOLVED, OPENED, OPEN_DELAY,
                     [] { return WoodBagInput3::create(); }, true}) {}

WoodBag3* WoodBag3::create() { return engine::finishCreate(new WoodBag3()); }
