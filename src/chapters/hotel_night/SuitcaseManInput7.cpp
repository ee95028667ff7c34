#include "chapters/hotel_night/SuitcaseManInput7.h"

#include "engine/base/Create.h"

SuitcaseManInput7* SuitcaseManInput7::create() { return engine::finishCreate(new SuitcaseManInput7()); }

bool SuitcaseManInput7::init() { return ObjectLayer::init(engine::Rect(0, 0, 640, 736)); }
