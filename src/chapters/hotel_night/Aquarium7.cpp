#include "chapters/hotel_night/Aquarium7.h"

#include "engine/base/Create.h"

Aquarium7* Aquarium7::create() { return engine::finishCreate(new Aquarium7()); }

bool Aquarium7::init() { return ObjectLayer::init(engine::Rect(0, 0, 640, 736)); }
