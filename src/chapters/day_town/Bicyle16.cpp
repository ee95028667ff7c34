#include "chapters/day_town/Bicyle16.h"
#include "engine/base/Create.h"
Bicyle16* Bicyle16::create() { return engine::finishCreate(new Bicyle16()); }
bool Bicyle16::init() { return initCloseUp(LAYER_NAME); }
