#include "chapters/night_town/OverThere2.h"

#include "engine/base/Create.h"

OverThere2* OverThere2::create() { return engine::finishCreate(new OverThere2()); }

bool OverThere2::init() { return initCloseUp(LAYER_NAME); }
