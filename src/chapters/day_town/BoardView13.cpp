/*
 * Builds a close-up from its layout name alone, with no steps of its own.
 */
#include "chapters/day_town/BoardView13.h"
#include "engine/base/Create.h"
BoardView13* BoardView13::create() { return engine::finishCreate(new BoardView13()); }
bool BoardView13::init() { return initCloseUp(LAYER_NAME); }
