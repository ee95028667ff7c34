#include "chapters/night_town/FenceView4.h"

#include "engine/base/Create.h"

FenceView4* FenceView4::create() { return engine::finishCreate(new FenceView4()); }

bool FenceView4::init() { return initCloseUp(LAYER_NAME); }
