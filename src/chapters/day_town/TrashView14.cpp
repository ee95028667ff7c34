#include "chapters/day_town/TrashView14.h"
#include "engine/base/Create.h"
TrashView14* TrashView14::create() { return engine::finishCreate(new TrashView14()); }
bool TrashView14::init() { return initCloseUp(LAYER_NAME); }
