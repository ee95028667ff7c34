#include "chapters/hotel_night/DrawerClock6.h"

#include "engine/base/Create.h"

DrawerClock6* DrawerClock6::create() { return engine::finishCreate(new DrawerClock6()); }

bool DrawerClock6::init() { return ObjectLayer::init(engine::Rect(0, 0, 640, 736)); }
