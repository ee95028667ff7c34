// Cottage18.cpp
#include "chapters/beach/Cottage18.h"
#include "engine/base/Create.h"
Cottage18* Cottage18::create() { return engine::finishCreate(new Cottage18()); }
bool Cottage18::init() { return initCloseUp(LAYER_NAME); }
