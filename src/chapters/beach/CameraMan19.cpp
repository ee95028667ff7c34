// CameraMan19.cpp
#include "chapters/beach/CameraMan19.h"
#include "engine/base/Create.h"
CameraMan19* CameraMan19::create() { return engine::finishCreate(new CameraMan19()); }
bool CameraMan19::init() { return initCloseUp(LAYER_NAME); }
