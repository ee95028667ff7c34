#include "chapters/night_town/Counter2.h"

#include "engine/base/Create.h"

Counter2* Counter2::create() { return engine::finishCreate(new Counter2()); }

bool Counter2::init() { return initCloseUp(LAYER_NAME); }
