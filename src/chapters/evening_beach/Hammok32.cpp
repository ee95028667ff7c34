#include "chapters/evening_beach/Hammok32.h"
#include "engine/base/Create.h"
Hammok32* Hammok32::create() { return engine::finishCreate(new Hammok32()); }
bool Hammok32::init() { return initCloseUp(LAYER_NAME); }
