#include "chapters/day_town/Camera14.h"
#include "engine/base/Create.h"
int Camera14::Pose = 0;
Camera14* Camera14::create() { return engine::finishCreate(new Camera14()); }
bool Camera14::init() { return initCloseUp(LAYER_NAME); }
