// SandFloor20.cpp
#include "chapters/beach/SandFloor20.h"
#include "engine/base/Create.h"
SandFloor20* SandFloor20::create() { return engine::finishCreate(new SandFloor20()); }
bool SandFloor20::init() { return initCloseUp(LAYER_NAME); }
