#include "chapters/night_town/Ketchap2.h"

#include "engine/base/Create.h"

Ketchap2* Ketchap2::create() { return engine::finishCreate(new Ketchap2()); }

bool Ketchap2::init() { return initCloseUp(LAYER_NAME); }
