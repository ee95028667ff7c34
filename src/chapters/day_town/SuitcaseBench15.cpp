#include "chapters/day_town/SuitcaseBench15.h"

#include "chapters/day_town/SuitcaseBenchInput15.h"
#include "engine/base/Create.h"

SuitcaseBench15::SuitcaseBench15()
    : LockedCloseUp({LAYER_NAME, ITEM, LOCK_CONDITION, OPENED_CONDITION, OPEN_DELAY,
                     [] { return SuitcaseBenchInput15::create(); }, true}) {}

SuitcaseBench15* SuitcaseBench15::create() { return engine::finishCreate(new SuitcaseBench15()); }
