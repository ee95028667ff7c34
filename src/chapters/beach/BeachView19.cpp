// BeachView19.cpp
#include "chapters/beach/BeachView19.h"
#include "engine/base/Create.h"
BeachView19* BeachView19::create() { return engine::finishCreate(new BeachView19()); }
bool BeachView19::init() { return initCloseUp(LAYER_NAME); }
