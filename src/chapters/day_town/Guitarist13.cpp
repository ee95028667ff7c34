/*
 * Builds the guitarist's close-up, which wires no events of its own.
 */
#include "chapters/day_town/Guitarist13.h"
#include "engine/base/Create.h"
Guitarist13* Guitarist13::create() { return engine::finishCreate(new Guitarist13()); }
bool Guitarist13::init() { return initCloseUp(LAYER_NAME); }
