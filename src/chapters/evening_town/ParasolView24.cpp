#include "chapters/evening_town/ParasolView24.h"
#include "engine/base/Create.h"
ParasolView24* ParasolView24::create() { return engine::finishCreate(new ParasolView24()); }
bool ParasolView24::init() { return initCloseUp(LAYER_NAME); }
