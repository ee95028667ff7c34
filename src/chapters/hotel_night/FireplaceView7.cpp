#include "chapters/hotel_night/FireplaceView7.h"

#include "engine/base/Create.h"

FireplaceView7* FireplaceView7::create() { return engine::finishCreate(new FireplaceView7()); }

bool FireplaceView7::init() { return ObjectLayer::init(engine::Rect(0, 0, 640, 736)); }
