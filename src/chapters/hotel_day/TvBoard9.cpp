#include "chapters/hotel_day/TvBoard9.h"
#include "engine/base/Create.h"
TvBoard9* TvBoard9::create() { return engine::finishCreate(new TvBoard9()); }
bool TvBoard9::init() { return initCloseUp(LAYER_NAME); }
