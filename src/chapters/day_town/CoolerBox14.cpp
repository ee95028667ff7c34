#include "chapters/day_town/CoolerBox14.h"
#include "engine/base/Create.h"
CoolerBox14* CoolerBox14::create() { return engine::finishCreate(new CoolerBox14()); }
bool CoolerBox14::init() { return initCloseUp(LAYER_NAME); }
