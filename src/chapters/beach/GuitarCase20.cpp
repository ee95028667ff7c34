#include "chapters/beach/GuitarCase20.h"

#include "chapters/beach/GuitarCaseInput20.h"
#include "engine/base/Create.h"

GuitarCase20::GuitarCase20()
    : LockedCloseUp({LAYER_NAME, ITEM, LOCK_SOLVED, OPENED, OPEN_DELAY, [] { return GuitarCaseInput20::create(); }, false}) {}

GuitarCase20* GuitarCase20::create() { return engine::finishCreate(new GuitarCase20()); }
