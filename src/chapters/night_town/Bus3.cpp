#include "chapters/night_town/Bus3.h"

#include "engine/base/Create.h"

Bus3* Bus3::create() { return engine::finishCreate(new Bus3()); }

bool Bus3::init() { return initCloseUp(LAYER_NAME); }
