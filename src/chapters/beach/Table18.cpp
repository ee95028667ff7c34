// Table18.cpp
#include "chapters/beach/Table18.h"
#include "engine/base/Create.h"
Table18* Table18::create() { return engine::finishCreate(new Table18()); }
bool Table18::init() { return initCloseUp(LAYER_NAME); }
