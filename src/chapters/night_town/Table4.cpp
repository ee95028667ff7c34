#include "chapters/night_town/Table4.h"

#include "engine/base/Create.h"

Table4* Table4::create() { return engine::finishCreate(new Table4()); }

bool Table4::init() { return initCloseUp(LAYER_NAME); }
