/*
 * Builds the close-up with a single initCloseUp call, adding no events.
 */
#include "chapters/day_town/Toktok13.h"
#include "engine/base/Create.h"
Toktok13* Toktok13::create() { return engine::finishCreate(new Toktok13()); }
bool Toktok13::init() { return initCloseUp(LAYER_NAME); }
