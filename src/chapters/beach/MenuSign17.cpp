// MenuSign17.cpp
#include "chapters/beach/MenuSign17.h"
#include "engine/base/Create.h"
MenuSign17* MenuSign17::create() { return engine::finishCreate(new MenuSign17()); }
bool MenuSign17::init() { return initCloseUp(LAYER_NAME); }
