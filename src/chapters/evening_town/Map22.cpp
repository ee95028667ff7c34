#include "chapters/evening_town/Map22.h"
#include "engine/base/Create.h"
Map22* Map22::create() { return engine::finishCreate(new Map22()); }
bool Map22::init() { return initCloseUp(LAYER_NAME); }
