#include "chapters/evening_hotel/TvBoardRight25.h"

#include "chapters/evening_hotel/TvBoardRightInput25.h"
#include "engine/base/Create.h"

TvBoardRight25::TvBoardRight25() : DrawerCloseUp({LAYER_NAME, "TvBoardRight9", OPEN_SCALE, SHARPENER, LOCK_CONDITION, OPENED, [] { return TvBoardRightInput25::create(); }}) {}

TvBoardRight25* TvBoardRight25::create() { return engine::finishCreate(new TvBoardRight25()); }
