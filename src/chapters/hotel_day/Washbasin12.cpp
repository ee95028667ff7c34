#include "chapters/hotel_day/Washbasin12.h"
#include "engine/base/Create.h"
Washbasin12* Washbasin12::create() { return engine::finishCreate(new Washbasin12()); }
bool Washbasin12::init() { return initCloseUp(LAYER_NAME); }
