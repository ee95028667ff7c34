#include "chapters/day_town/MapView14.h"
#include "engine/base/Create.h"
MapView14* MapView14::create() { return engine::finishCreate(new MapView14()); }
bool MapView14::init() { return initCloseUp(LAYER_NAME); }
