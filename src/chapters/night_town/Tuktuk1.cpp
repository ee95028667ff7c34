#include "chapters/night_town/Tuktuk1.h"

#include "engine/base/Create.h"

Tuktuk1* Tuktuk1::create() { return engine::finishCreate(new Tuktuk1()); }

bool Tuktuk1::init() { return initCloseUp(LAYER_NAME); }
