#include "chapters/hotel_night/GameMachine6.h"

#include "engine/base/Create.h"

GameMachine6* GameMachine6::create() { return engine::finishCreate(new GameMachine6()); }

bool GameMachine6::init() { return ObjectLayer::init(engine::Rect(0, 0, 640, 736)); }
