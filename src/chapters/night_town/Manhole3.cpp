#include "chapters/night_town/Manhole3.h"

#include "engine/base/Create.h"

Manhole3* Manhole3::create() { return engine::finishCreate(new Manhole3()); }

bool Manhole3::init() { return initCloseUp(LAYER_NAME); }
