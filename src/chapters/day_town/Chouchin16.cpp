#include "chapters/day_town/Chouchin16.h"
#include "engine/base/Create.h"
Chouchin16* Chouchin16::create() { return engine::finishCreate(new Chouchin16()); }
bool Chouchin16::init() { return initCloseUp(LAYER_NAME); }
