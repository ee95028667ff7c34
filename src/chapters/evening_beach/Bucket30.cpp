#include "chapters/evening_beach/Bucket30.h"
#include "engine/base/Create.h"
Bucket30* Bucket30::create() { return engine::finishCreate(new Bucket30()); }
bool Bucket30::init() { return initCloseUp(LAYER_NAME); }
