#include "chapters/hotel_night/TvBoardLeftInput5.h"

#include "engine/base/Create.h"

TvBoardLeftInput5* TvBoardLeftInput5::create() { return engine::finishCreate(new TvBoardLeftInput5()); }

bool TvBoardLeftInput5::init() { return ObjectLayer::init(engine::Rect(0, 0, 640, 736)); }
