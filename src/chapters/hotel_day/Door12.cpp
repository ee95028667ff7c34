#include "chapters/hotel_day/Door12.h"
#include "engine/base/Create.h"
Door12* Door12::create() { return engine::finishCreate(new Door12()); }
bool Door12::init() { return initCloseUp(LAYER_NAME); }
