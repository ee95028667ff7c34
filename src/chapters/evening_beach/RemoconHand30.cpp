#include "chapters/evening_beach/RemoconHand30.h"
#include "engine/base/Create.h"
RemoconHand30* RemoconHand30::create() { return engine::finishCreate(new RemoconHand30()); }
bool RemoconHand30::init() { return initCloseUp(LAYER_NAME); }
