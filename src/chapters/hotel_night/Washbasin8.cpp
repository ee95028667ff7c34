#include "chapters/hotel_night/Washbasin8.h"

#include "engine/base/Create.h"

Washbasin8* Washbasin8::create() { return engine::finishCreate(new Washbasin8()); }

bool Washbasin8::init() { return ObjectLayer::init(engine::Rect(0, 0, 640, 736)); }
