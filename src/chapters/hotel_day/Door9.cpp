#include "chapters/hotel_day/Door9.h"
#include "engine/base/Create.h"
Door9* Door9::create() { return engine::finishCreate(new Door9()); }
bool Door9::init() { return initCloseUp(LAYER_NAME); }
