#include "chapters/hotel_night/Pug7.h"

#include "engine/base/Create.h"

Pug7* Pug7::create() { return engine::finishCreate(new Pug7()); }

bool Pug7::init() { return ObjectLayer::init(engine::Rect(0, 0, 640, 736)); }
