#include "chapters/hotel_night/Door6.h"

#include "engine/base/Create.h"

Door6* Door6::create() { return engine::finishCreate(new Door6()); }

bool Door6::init() { return ObjectLayer::init(engine::Rect(0, 0, 640, 736)); }
