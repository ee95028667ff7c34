// SantaView17.cpp
#include "chapters/beach/SantaView17.h"
#include "engine/base/Create.h"
SantaView17* SantaView17::create() { return engine::finishCreate(new SantaView17()); }
bool SantaView17::init() { return initCloseUp(LAYER_NAME); }
