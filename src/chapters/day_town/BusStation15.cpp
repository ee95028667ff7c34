#include "chapters/day_town/BusStation15.h"
#include "engine/base/Create.h"
BusStation15* BusStation15::create() { return engine::finishCreate(new BusStation15()); }
bool BusStation15::init() { return initCloseUp(LAYER_NAME); }
