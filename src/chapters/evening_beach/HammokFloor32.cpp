#include "chapters/evening_beach/HammokFloor32.h"
#include "engine/base/Create.h"
HammokFloor32* HammokFloor32::create() { return engine::finishCreate(new HammokFloor32()); }
bool HammokFloor32::init() { return initCloseUp(LAYER_NAME); }
