#include "chapters/beach/CoolerBox19.h"

#include "chapters/beach/CoolerBoxInput19.h"
#include "engine/base/Create.h"

CoolerBox19::CoolerBox19()
    : LockedCloseUp({LAYER_NAME, KNIFE, LOCK_SOLVED, OPENED, OPEN_DELAY, [] { return CoolerBoxInput19::create(); }}) {}

CoolerBox19* CoolerBox19::create() { return engine::finishCreate(new CoolerBox19()); }
