#include "chapters/day_town/ElephantView14.h"
#include "engine/base/Create.h"
ElephantView14* ElephantView14::create() { return engine::finishCreate(new ElephantView14()); }
bool ElephantView14::init() { return initCloseUp(LAYER_NAME); }
