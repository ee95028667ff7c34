#include "chapters/hotel_night/BedDrawerViewLeft6.h"

#include "engine/base/Create.h"

BedDrawerViewLeft6* BedDrawerViewLeft6::create() { return engine::finishCreate(new BedDrawerViewLeft6()); }

bool BedDrawerViewLeft6::init() { return ObjectLayer::init(engine::Rect(0, 0, 640, 736)); }
