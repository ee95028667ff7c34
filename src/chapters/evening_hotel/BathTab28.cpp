#include "chapters/evening_hotel/BathTab28.h"
#include "engine/base/Create.h"
BathTab28* BathTab28::create() { return engine::finishCreate(new BathTab28()); }
bool BathTab28::init() { return initCloseUp(LAYER_NAME); }
