#include "chapters/night_town/CardboardMan4.h"

#include "engine/base/Create.h"

CardboardMan4* CardboardMan4::create() { return engine::finishCreate(new CardboardMan4()); }

bool CardboardMan4::init() { return initCloseUp(LAYER_NAME); }
