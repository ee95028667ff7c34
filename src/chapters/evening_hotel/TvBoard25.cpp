#include "chapters/evening_hotel/TvBoard25.h"
#include "engine/base/Create.h"
TvBoard25* TvBoard25::create() { return engine::finishCreate(new TvBoard25()); }
bool TvBoard25::init() { return initCloseUp(LAYER_NAME); }
