#include "chapters/beach/ParasolPug20.h"
#include "engine/base/Create.h"
ParasolPug20* ParasolPug20::create() { return engine::finishCreate(new ParasolPug20()); }
bool ParasolPug20::init() { return initCloseUp(LAYER_NAME); }
