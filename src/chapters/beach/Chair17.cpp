// Chair17.cpp
#include "chapters/beach/Chair17.h"
#include "engine/base/Create.h"
Chair17* Chair17::create() { return engine::finishCreate(new Chair17()); }
bool Chair17::init() { return initCloseUp(LAYER_NAME); }
