#include "chapters/evening_town/BusStation23.h"
#include "engine/base/Create.h"
BusStation23* BusStation23::create() { return engine::finishCreate(new BusStation23()); }
bool BusStation23::init() { return initCloseUp(LAYER_NAME); }
