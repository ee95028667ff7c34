/*
 * Creates the keyhole layer; its behaviour comes from KeyholeCloseUp.
 */
#include "chapters/hotel_day/TvBoardKey9.h"

#include "engine/base/Create.h"

TvBoardKey9* TvBoardKey9::create() { return engine::finishCreate(new TvBoardKey9()); }
