#include "chapters/evening_hotel/Washbasin28.h"
#include "engine/base/Create.h"
Washbasin28* Washbasin28::create() { return engine::finishCreate(new Washbasin28()); }
bool Washbasin28::init() { return initCloseUp(LAYER_NAME); }
