// Parasol20.cpp
#include "chapters/beach/Parasol20.h"
#include "engine/base/Create.h"
Parasol20* Parasol20::create() { return engine::finishCreate(new Parasol20()); }
bool Parasol20::init() { return initCloseUp(LAYER_NAME); }
