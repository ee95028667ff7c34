#include "chapters/day_town/WomanFoot14.h"
#include "engine/base/Create.h"
WomanFoot14* WomanFoot14::create() { return engine::finishCreate(new WomanFoot14()); }
bool WomanFoot14::init() { return initCloseUp(LAYER_NAME); }
