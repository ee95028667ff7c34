// HeelFloor19.cpp
#include "chapters/beach/HeelFloor19.h"
#include "engine/base/Create.h"
HeelFloor19* HeelFloor19::create() { return engine::finishCreate(new HeelFloor19()); }
bool HeelFloor19::init() { return initCloseUp(LAYER_NAME); }
