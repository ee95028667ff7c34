#include "chapters/evening_beach/FlagWoman31.h"
#include "engine/base/Create.h"
FlagWoman31* FlagWoman31::create() { return engine::finishCreate(new FlagWoman31()); }
bool FlagWoman31::init() { return initCloseUp(LAYER_NAME); }
