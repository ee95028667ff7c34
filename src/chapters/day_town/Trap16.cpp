#include "chapters/day_town/Trap16.h"
#include "engine/base/Create.h"
Trap16* Trap16::create() { return engine::finishCreate(new Trap16()); }
bool Trap16::init() { return initCloseUp(LAYER_NAME); }
