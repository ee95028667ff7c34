#include "chapters/hotel_day/BedView10.h"
#include "engine/base/Create.h"
BedView10* BedView10::create() { return engine::finishCreate(new BedView10()); }
bool BedView10::init() { return initCloseUp(LAYER_NAME); }
