/*
 * Builds the map close-up from its layout and adds no behaviour.
 */
#include "chapters/day_town/WomanMap15.h"

#include "engine/base/Create.h"

WomanMap15* WomanMap15::create() { return engine::finishCreate(new WomanMap15()); }

bool WomanMap15::init() { return initCloseUp(LAYER_NAME); }
