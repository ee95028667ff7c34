#include "chapters/evening_hotel/Printer25.h"
#include "engine/base/Create.h"
Printer25* Printer25::create() { return engine::finishCreate(new Printer25()); }
bool Printer25::init() { return initCloseUp(LAYER_NAME); }
