#include "chapters/beach/SuitcaseDiver20.h"

#include "chapters/beach/SuitcaseDiverInput20.h"
#include "engine/base/Create.h"

SuitcaseDiver20::SuitcaseDiver20()
    : LockedCloseUp({LAYER_NAME, ITEM, LOCK_SOLVED, OPENED, OPEN_DELAY, [] { return SuitcaseDiverInput20::create(); }, true}) {}

SuitcaseDiver20* SuitcaseDiver20::create() { return engine::finishCreate(new SuitcaseDiver20()); }
