#include "chapters/hotel_night/Balcony6.h"

#include "engine/base/Create.h"

Balcony6* Balcony6::create() { return engine::finishCreate(new Balcony6()); }

bool Balcony6::init() { return ObjectLayer::init(engine::Rect(0, 0, 640, 736)); }
