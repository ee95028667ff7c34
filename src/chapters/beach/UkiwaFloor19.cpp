/*
 * Needs only initCloseUp with its layer name, without own widgets.
 */
#include "chapters/beach/UkiwaFloor19.h"

#include "engine/base/Create.h"

UkiwaFloor19* UkiwaFloor19::create() { return engine::finishCreate(new UkiwaFloor19()); }

bool UkiwaFloor19::init() { return initCloseUp(LAYER_NAME); }
