// Bar20.cpp
#include "chapters/beach/Bar20.h"
#include "engine/base/Create.h"
Bar20* Bar20::create() { return engine::finishCreate(new Bar20()); }
bool Bar20::init() { return initCloseUp(LAYER_NAME); }
