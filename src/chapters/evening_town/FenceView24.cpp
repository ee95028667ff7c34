#include "chapters/evening_town/FenceView24.h"
#include "engine/base/Create.h"
FenceView24* FenceView24::create() { return engine::finishCreate(new FenceView24()); }
bool FenceView24::init() { return initCloseUp(LAYER_NAME); }
