#include "chapters/hotel_day/MassageBed10.h"
#include "engine/base/Create.h"
MassageBed10* MassageBed10::create() { return engine::finishCreate(new MassageBed10()); }
bool MassageBed10::init() { return initCloseUp(LAYER_NAME); }
