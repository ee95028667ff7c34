#include "chapters/night_town/GuitarMan2.h"

#include "chapters/night_town/GuitarCaseInput2.h"
#include "engine/base/Create.h"

GuitarMan2::GuitarMan2()
    : LockedCloseUp({LAYER_NAME, CLEANER_TIP, CASE_LOCKED, CASE_OPENED, OPEN_DELAY,
                     [] { return GuitarCaseInput2::create(); }}) {}

GuitarMan2* GuitarMan2::create() { return engine::finishCreate(new GuitarMan2()); }
