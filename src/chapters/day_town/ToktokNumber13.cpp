/*
 * Needs nothing beyond initCloseUp, since the plate has no touch events.
 */
#include "chapters/day_town/ToktokNumber13.h"
#include "engine/base/Create.h"
ToktokNumber13* ToktokNumber13::create() { return engine::finishCreate(new ToktokNumber13()); }
bool ToktokNumber13::init() { return initCloseUp(LAYER_NAME); }
