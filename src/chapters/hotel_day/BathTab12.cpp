#include "chapters/hotel_day/BathTab12.h"
#include "engine/base/Create.h"
BathTab12* BathTab12::create() { return engine::finishCreate(new BathTab12()); }
bool BathTab12::init() { return initCloseUp(LAYER_NAME); }
