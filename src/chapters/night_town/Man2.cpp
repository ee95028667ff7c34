#include "chapters/night_town/Man2.h"

#include "engine/base/Create.h"

Man2* Man2::create() { return engine::finishCreate(new Man2()); }

bool Man2::init() { return initCloseUp(LAYER_NAME); }
