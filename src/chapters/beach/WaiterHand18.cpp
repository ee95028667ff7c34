/*
 * Builds the close-up and ties its "item" widget to the ice pick, so picking up goes through
 * setItemEvent.
 */
#include "chapters/beach/WaiterHand18.h"

#include "data/ItemIds.h"
#include "engine/base/Create.h"

WaiterHand18* WaiterHand18::create() { return engine::finishCreate(new WaiterHand18()); }

bool WaiterHand18::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{item, "item"}})) return false;
    setItemEvent(ItemIds::ICE_PICK, item);
    endCloseUp();
    return true;
}
