// Hammock17.cpp
#include "chapters/beach/Hammock17.h"
#include "engine/base/Create.h"
Hammock17* Hammock17::create() { return engine::finishCreate(new Hammock17()); }
bool Hammock17::init() { return initCloseUp(LAYER_NAME); }
