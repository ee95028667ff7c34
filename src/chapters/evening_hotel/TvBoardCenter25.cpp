/*
 * Configures the shared drawer with a layer, a bar name and an opening scale only, without item or
 * lock.
 */
#include "chapters/evening_hotel/TvBoardCenter25.h"

#include "engine/base/Create.h"

TvBoardCenter25::TvBoardCenter25()
    : DrawerCloseUp({.layerName = LAYER_NAME, .barName = "TvBoardCenter9", .openScale = OPEN_SCALE}) {}

TvBoardCenter25* TvBoardCenter25::create() { return engine::finishCreate(new TvBoardCenter25()); }
