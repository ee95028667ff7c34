#include "chapters/hotel_night/WashbasinLeft8.h"

#include "engine/base/Create.h"

WashbasinLeft8* WashbasinLeft8::create() { return engine::finishCreate(new WashbasinLeft8()); }

bool WashbasinLeft8::init() { return ObjectLayer::init(engine::Rect(0, 0, 640, 736)); }
