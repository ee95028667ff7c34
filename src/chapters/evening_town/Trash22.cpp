#include "chapters/evening_town/Trash22.h"
#include "engine/base/Create.h"
Trash22* Trash22::create() { return engine::finishCreate(new Trash22()); }
bool Trash22::init() { return initCloseUp(LAYER_NAME); }
