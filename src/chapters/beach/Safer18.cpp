// Safer18.cpp
#include "chapters/beach/Safer18.h"
#include "engine/base/Create.h"
Safer18* Safer18::create() { return engine::finishCreate(new Safer18()); }
bool Safer18::init() { return initCloseUp(LAYER_NAME); }
