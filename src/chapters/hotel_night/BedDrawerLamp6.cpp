#include "chapters/hotel_night/BedDrawerLamp6.h"

#include "engine/base/Create.h"

BedDrawerLamp6* BedDrawerLamp6::create() { return engine::finishCreate(new BedDrawerLamp6()); }

bool BedDrawerLamp6::init() { return ObjectLayer::init(engine::Rect(0, 0, 640, 736)); }
