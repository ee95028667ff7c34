#include "chapters/night_town/TelephoneBox3.h"

#include "engine/base/Create.h"

TelephoneBox3* TelephoneBox3::create() { return engine::finishCreate(new TelephoneBox3()); }

bool TelephoneBox3::init() { return initCloseUp(LAYER_NAME); }
