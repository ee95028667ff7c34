/*
 * Passes its layer name to initCloseUp and adds nothing else.
 */
#include "chapters/beach/Ukiwa18.h"

#include "engine/base/Create.h"

Ukiwa18* Ukiwa18::create() { return engine::finishCreate(new Ukiwa18()); }

bool Ukiwa18::init() { return initCloseUp(LAYER_NAME); }
