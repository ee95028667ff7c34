// Boat18.cpp
#include "chapters/beach/Boat18.h"
#include "engine/base/Create.h"
Boat18* Boat18::create() { return engine::finishCreate(new Boat18()); }
bool Boat18::init() { return initCloseUp(LAYER_NAME); }
