/*
 * Configures the shared drawer with the scissors, its two conditions and a factory for the digit
 * lock. TvBoardLeftInput25 is built with the same lock condition, which ties its solution to this
 * drawer, so change it in both places.
 */
#include "chapters/evening_hotel/TvBoardLeft25.h"

#include "chapters/evening_hotel/TvBoardLeftInput25.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "engine/base/Create.h"

TvBoardLeft25::TvBoardLeft25()
    : DrawerCloseUp({.layerName = LAYER_NAME,
                     .barName = "TvBoardLeft9",
                     .openScale = OPEN_SCALE,
                     .item = ItemIds::EVENING_SCISSORS,
                     .lockCondition = ConditionIds::EVENING_TV_LEFT_DRAWER_LOCK_SOLVED,
                     .openedCondition = ConditionIds::EVENING_TV_LEFT_DRAWER_OPENED,
                     .createLock = [] { return TvBoardLeftInput25::create(); }}) {}

TvBoardLeft25* TvBoardLeft25::create() { return engine::finishCreate(new TvBoardLeft25()); }
