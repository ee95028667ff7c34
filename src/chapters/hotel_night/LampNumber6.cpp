/*
 * Shows a still picture through initCloseUp and keeps no state.
 */
#include "chapters/hotel_night/LampNumber6.h"

#include "engine/base/Create.h"

LampNumber6* LampNumber6::create() { return engine::finishCreate(new LampNumber6()); }

bool LampNumber6::init() { return initCloseUp(LAYER_NAME); }
