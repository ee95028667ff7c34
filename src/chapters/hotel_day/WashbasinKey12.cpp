/*
 * Shows the fallen key as a single widget bound to its pick-up; init fails if that widget is
 * missing.
 */
#include "chapters/hotel_day/WashbasinKey12.h"

#include "data/ItemIds.h"
#include "engine/base/Create.h"

WashbasinKey12* WashbasinKey12::create() { return engine::finishCreate(new WashbasinKey12()); }

bool WashbasinKey12::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    key = frontWidget("key");
    if (!key) return false;
    setItemEvent(ItemIds::TV_BOARD_KEY, key);
    endCloseUp();
    return true;
}
