#include "chapters/hotel_night/Bed6.h"

#include "engine/base/Create.h"

Bed6* Bed6::create() { return engine::finishCreate(new Bed6()); }

bool Bed6::init() { return ObjectLayer::init(engine::Rect(0, 0, 640, 736)); }
