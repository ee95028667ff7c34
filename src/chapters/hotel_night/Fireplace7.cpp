#include "chapters/hotel_night/Fireplace7.h"

#include "engine/base/Create.h"

Fireplace7* Fireplace7::create() { return engine::finishCreate(new Fireplace7()); }

bool Fireplace7::init() { return ObjectLayer::init(engine::Rect(0, 0, 640, 736)); }
