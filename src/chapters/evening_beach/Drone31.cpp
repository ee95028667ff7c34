#include "chapters/evening_beach/Drone31.h"
#include "engine/base/Create.h"
Drone31* Drone31::create() { return engine::finishCreate(new Drone31()); }
bool Drone31::init() { return initCloseUp(LAYER_NAME); }
