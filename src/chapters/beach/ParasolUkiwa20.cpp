/*
 * Loads a still close-up that takes no item and keeps no state.
 */
#include "chapters/beach/ParasolUkiwa20.h"

#include "engine/base/Create.h"

ParasolUkiwa20* ParasolUkiwa20::create() { return engine::finishCreate(new ParasolUkiwa20()); }

bool ParasolUkiwa20::init() { return initCloseUp(LAYER_NAME); }
