#include "chapters/evening_beach/CoolerBoxRed32.h"
#include "engine/base/Create.h"
CoolerBoxRed32* CoolerBoxRed32::create() { return engine::finishCreate(new CoolerBoxRed32()); }
bool CoolerBoxRed32::init() { return initCloseUp(LAYER_NAME); }
