#include "chapters/evening_hotel/TvBoardCenter25.h"

#include "engine/base/Create.h"

TvBoardCenter25::TvBoardCenter25() : DrawerCloseUp({LAYER_NAME, "TvBoardCenter9", OPEN_SCALE}) {}

TvBoardCenter25* TvBoardCenter25::create() { return engine::finishCreate(new TvBoardCenter25()); }
