#include "chapters/evening_beach/Turtle32.h"
#include "engine/base/Create.h"
Turtle32* Turtle32::create() { return engine::finishCreate(new Turtle32()); }
bool Turtle32::init() { return initCloseUp(LAYER_NAME); }
