#include "chapters/evening_beach/Boat30.h"
#include "engine/base/Create.h"
Boat30* Boat30::create() { return engine::finishCreate(new Boat30()); }
bool Boat30::init() { return initCloseUp(LAYER_NAME); }
