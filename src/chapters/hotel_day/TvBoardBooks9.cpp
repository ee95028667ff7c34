/*
 * Shows a picture without any widgets of its own, set up entirely by initCloseUp.
 */
#include "chapters/hotel_day/TvBoardBooks9.h"

#include "engine/base/Create.h"

TvBoardBooks9* TvBoardBooks9::create() { return engine::finishCreate(new TvBoardBooks9()); }

bool TvBoardBooks9::init() { return initCloseUp(LAYER_NAME); }
