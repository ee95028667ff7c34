#include "chapters/evening_beach/Cottage30.h"
#include "engine/base/Create.h"
Cottage30* Cottage30::create() { return engine::finishCreate(new Cottage30()); }
bool Cottage30::init() { return initCloseUp(LAYER_NAME); }
