#include "chapters/hotel_day/Leaf12.h"
#include "engine/base/Create.h"
Leaf12* Leaf12::create() { return engine::finishCreate(new Leaf12()); }
bool Leaf12::init() { return initCloseUp(LAYER_NAME); }
