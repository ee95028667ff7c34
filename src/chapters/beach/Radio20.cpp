#include "chapters/beach/Radio20.h"

#include "chapters/beach/RadioInput20.h"
#include "engine/base/Create.h"

Radio20::Radio20() : LockedCloseUp({LAYER_NAME, ITEM, LOCK_SOLVED, OPENED, OPEN_DELAY, [] { return RadioInput20::create(); }}) {}

Radio20* Radio20::create() { return engine::finishCreate(new Radio20()); }
