#include "chapters/evening_hotel/TvBoardLeft25.h"

#include "chapters/evening_hotel/TvBoardLeftInput25.h"
#include "engine/base/Create.h"

TvBoardLeft25::TvBoardLeft25() : DrawerCloseUp({LAYER_NAME, "TvBoardLeft9", OPEN_SCALE, SCISSORS, LOCK_CONDITION, OPENED, [] { return TvBoardLeftInput25::create(); }}) {}

TvBoardLeft25* TvBoardLeft25::create() { return engine::finishCreate(new TvBoardLeft25()); }
