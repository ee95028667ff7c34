/*
 * Shows a single widget bound to the pick-up of the air pump; creation fails at init if the scene
 * lacks that widget.
 */
#include "chapters/hotel_day/WashbasinAirpomp12.h"

#include "data/ItemIds.h"
#include "engine/base/Create.h"

WashbasinAirpomp12* WashbasinAirpomp12::create() { return engine::finishCreate(new WashbasinAirpomp12()); }

bool WashbasinAirpomp12::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    item = frontWidget("item");
    if (!item) return false;
    setItemEvent(ItemIds::AIR_PUMP, item);
    endCloseUp();
    return true;
}
