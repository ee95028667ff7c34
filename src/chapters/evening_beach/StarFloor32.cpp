/*
 * Shows one picture layer, with no behaviour of its own.
 */
#include "chapters/evening_beach/StarFloor32.h"

#include "engine/base/Create.h"

StarFloor32* StarFloor32::create() { return engine::finishCreate(new StarFloor32()); }

bool StarFloor32::init() { return initCloseUp(LAYER_NAME); }
