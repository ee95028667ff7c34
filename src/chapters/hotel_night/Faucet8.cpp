#include "chapters/hotel_night/Faucet8.h"

#include "engine/base/Create.h"

Faucet8* Faucet8::create() { return engine::finishCreate(new Faucet8()); }

bool Faucet8::init() { return ObjectLayer::init(engine::Rect(0, 0, 640, 736)); }
