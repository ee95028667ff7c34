#include "chapters/night_town/ElephantView1.h"

#include "engine/base/Create.h"

ElephantView1* ElephantView1::create() { return engine::finishCreate(new ElephantView1()); }

bool ElephantView1::init() { return initCloseUp(LAYER_NAME); }
