#include "chapters/day_town/GuitarCase13.h"

#include "chapters/day_town/GuitarCaseInput13.h"
#include "data/ItemIds.h"
#include "engine/base/Create.h"

GuitarCase13::GuitarCase13()
    : LockedCloseUp({LAYER_NAME, ItemIds::PIZZA_CUTTER, LOCK_SOLVED, OPENED, OPEN_DELAY,
                     [] { return GuitarCaseInput13::create(); }, true}) {}

GuitarCase13* GuitarCase13::create() { return engine::finishCreate(new GuitarCase13()); }
