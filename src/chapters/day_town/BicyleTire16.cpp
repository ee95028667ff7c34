/*
 * Shows its layer through initCloseUp, with no handlers or state.
 */
#include "chapters/day_town/BicyleTire16.h"

#include "engine/base/Create.h"

BicyleTire16* BicyleTire16::create() { return engine::finishCreate(new BicyleTire16()); }

bool BicyleTire16::init() { return initCloseUp(LAYER_NAME); }
