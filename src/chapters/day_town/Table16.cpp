#include "chapters/day_town/Table16.h"
#include "engine/base/Create.h"
Table16* Table16::create() { return engine::finishCreate(new Table16()); }
bool Table16::init() { return initCloseUp(LAYER_NAME); }
