#include "chapters/evening_town/VendingMachine23.h"
#include "engine/base/Create.h"
VendingMachine23* VendingMachine23::create() { return engine::finishCreate(new VendingMachine23()); }
bool VendingMachine23::init() { return initCloseUp(LAYER_NAME); }
