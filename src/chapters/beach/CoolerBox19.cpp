// CoolerBox19.cpp
#include "chapters/beach/CoolerBox19.h"
#include "engine/base/Create.h"
CoolerBox19* CoolerBox19::create() { return engine::finishCreate(new CoolerBox19()); }
bool CoolerBox19::init() { return initCloseUp(LAYER_NAME); }
