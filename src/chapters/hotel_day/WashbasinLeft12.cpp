/*
 * Adds nothing to the shared cabinet door set-up: no item is bound behind it.
 */
#include "chapters/hotel_day/WashbasinLeft12.h"

#include "engine/base/Create.h"

WashbasinLeft12* WashbasinLeft12::create() { return engine::finishCreate(new WashbasinLeft12()); }

bool WashbasinLeft12::init() {
    if (!beginCabinet(LAYER_NAME)) return false;
    endCloseUp();
    return true;
}
