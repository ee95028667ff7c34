#include "chapters/beach/CoolerBoxRed20.h"

#include "chapters/beach/CoolerBoxRedInput20.h"
#include "engine/base/Create.h"

CoolerBoxRed20::CoolerBoxRed20()
    : LockedCloseUp({LAYER_NAME, ITEM, LOCK_SOLVED, OPENED, OPEN_DELAY, [] { return CoolerBoxRedInput20::create(); }, false}) {}

CoolerBoxRed20* CoolerBoxRed20::create() { return engine::finishCreate(new CoolerBoxRed20()); }
