#include "chapters/evening_hotel/Door28.h"
#include "engine/base/Create.h"
Door28* Door28::create() { return engine::finishCreate(new Door28()); }
bool Door28::init() { return initCloseUp(LAYER_NAME); }
