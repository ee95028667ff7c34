#include "chapters/evening_hotel/Bed26.h"
#include "engine/base/Create.h"
Bed26* Bed26::create() { return engine::finishCreate(new Bed26()); }
bool Bed26::init() { return initCloseUp(LAYER_NAME); }
