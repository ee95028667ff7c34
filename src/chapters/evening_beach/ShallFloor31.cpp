#include "chapters/evening_beach/ShallFloor31.h"
#include "engine/base/Create.h"
ShallFloor31* ShallFloor31::create() { return engine::finishCreate(new ShallFloor31()); }
bool ShallFloor31::init() { return initCloseUp(LAYER_NAME); }
