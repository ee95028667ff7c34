#include "chapters/hotel_night/BathTab8.h"

#include "engine/base/Create.h"

BathTab8* BathTab8::create() { return engine::finishCreate(new BathTab8()); }

bool BathTab8::init() { return ObjectLayer::init(engine::Rect(0, 0, 640, 736)); }
