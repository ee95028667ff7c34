/*
 * Configures the shared drawer with the sharpener, its two conditions and a factory for the bar
 * lock. TvBoardRightInput25 is built with the same lock condition, which ties its solution to this
 * drawer, so change it in both places.
 */
#include "chapters/evening_hotel/TvBoardRight25.h"

#include "chapters/evening_hotel/TvBoardRightInput25.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "engine/base/Create.h"

TvBoardRight25::TvBoardRight25()
    : DrawerCloseUp({.layerName = LAYER_NAME,
                     .barName = "TvBoardRight9",
                     .openScale = OPEN_SCALE,
                     .item = ItemIds::SHARPENER,
                     .lockCondition = ConditionIds::EVENING_TV_RIGHT_DRAWER_LOCK_SOLVED,
                     .openedCondition = ConditionIds::EVENING_TV_RIGHT_DRAWER_OPENED,
                     .createLock = [] { return TvBoardRightInput25::create(); }}) {}

TvBoardRight25* TvBoardRight25::create() { return engine::finishCreate(new TvBoardRight25()); }
