#include "chapters/day_town/Bike16.h"
#include "engine/base/Create.h"
Bike16* Bike16::create() { return engine::finishCreate(new Bike16()); }
bool Bike16::init() { return initCloseUp(LAYER_NAME); }
