#include "chapters/hotel_night/TvBoard5.h"

#include "engine/base/Create.h"

TvBoard5* TvBoard5::create() { return engine::finishCreate(new TvBoard5()); }

bool TvBoard5::init() { return ObjectLayer::init(engine::Rect(0, 0, 640, 736)); }
