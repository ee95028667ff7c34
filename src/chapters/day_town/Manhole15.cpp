#include "chapters/day_town/Manhole15.h"
#include "engine/base/Create.h"
Manhole15* Manhole15::create() { return engine::finishCreate(new Manhole15()); }
bool Manhole15::init() { return initCloseUp(LAYER_NAME); }
