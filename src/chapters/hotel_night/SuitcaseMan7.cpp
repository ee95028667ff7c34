#include "chapters/hotel_night/SuitcaseMan7.h"

#include "engine/base/Create.h"

SuitcaseMan7* SuitcaseMan7::create() { return engine::finishCreate(new SuitcaseMan7()); }

bool SuitcaseMan7::init() { return ObjectLayer::init(engine::Rect(0, 0, 640, 736)); }
