#include "chapters/evening_beach/Bar32.h"
#include "engine/base/Create.h"
Bar32* Bar32::create() { return engine::finishCreate(new Bar32()); }
bool Bar32::init() { return initCloseUp(LAYER_NAME); }
