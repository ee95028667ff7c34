#include "chapters/night_town/TrashView2.h"

#include "engine/base/Create.h"

TrashView2* TrashView2::create() { return engine::finishCreate(new TrashView2()); }

bool TrashView2::init() { return initCloseUp(LAYER_NAME); }
