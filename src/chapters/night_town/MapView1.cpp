#include "chapters/night_town/MapView1.h"

#include "engine/base/Create.h"

MapView1* MapView1::create() { return engine::finishCreate(new MapView1()); }

bool MapView1::init() { return initCloseUp(LAYER_NAME); }
