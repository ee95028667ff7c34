#include "chapters/hotel_night/BedDrawerRight6.h"

#include "engine/base/Create.h"

BedDrawerRight6* BedDrawerRight6::create() { return engine::finishCreate(new BedDrawerRight6()); }

bool BedDrawerRight6::init() { return ObjectLayer::init(engine::Rect(0, 0, 640, 736)); }
