#include "chapters/hotel_night/TvBoardLeft5.h"

#include "engine/base/Create.h"

TvBoardLeft5* TvBoardLeft5::create() { return engine::finishCreate(new TvBoardLeft5()); }

bool TvBoardLeft5::init() { return ObjectLayer::init(engine::Rect(0, 0, 640, 736)); }
