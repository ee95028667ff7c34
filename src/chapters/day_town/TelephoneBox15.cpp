#include "chapters/day_town/TelephoneBox15.h"
#include "engine/base/Create.h"
TelephoneBox15* TelephoneBox15::create() { return engine::finishCreate(new TelephoneBox15()); }
bool TelephoneBox15::init() { return initCloseUp(LAYER_NAME); }
