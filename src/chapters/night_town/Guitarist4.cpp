#include "chapters/night_town/Guitarist4.h"

#include "engine/base/Create.h"

Guitarist4* Guitarist4::create() { return engine::finishCreate(new Guitarist4()); }

bool Guitarist4::init() { return initCloseUp(LAYER_NAME); }
