#include "chapters/hotel_night/Door7.h"

#include "engine/base/Create.h"

Door7* Door7::create() { return engine::finishCreate(new Door7()); }

bool Door7::init() { return ObjectLayer::init(engine::Rect(0, 0, 640, 736)); }
