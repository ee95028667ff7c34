#include "chapters/evening_hotel/Diver28.h"
#include "engine/base/Create.h"
Diver28* Diver28::create() { return engine::finishCreate(new Diver28()); }
bool Diver28::init() { return initCloseUp(LAYER_NAME); }
