#include "chapters/night_town/Cow3.h"

#include "engine/base/Create.h"

Cow3* Cow3::create() { return engine::finishCreate(new Cow3()); }

bool Cow3::init() { return initCloseUp(LAYER_NAME); }
