#include "chapters/night_town/HotelEntrance2.h"

#include "engine/base/Create.h"

HotelEntrance2* HotelEntrance2::create() { return engine::finishCreate(new HotelEntrance2()); }

bool HotelEntrance2::init() { return initCloseUp(LAYER_NAME); }
