#include "chapters/evening_hotel/Door25.h"
#include "engine/base/Create.h"
Door25* Door25::create() { return engine::finishCreate(new Door25()); }
bool Door25::init() { return initCloseUp(LAYER_NAME); }
