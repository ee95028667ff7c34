/*
 * Offers the flat screwdriver as the single pick-up on the bed, bound to the picture "item";
 * taking it hides the driver in the room.
 */
#include "chapters/evening_hotel/MassageBed26.h"

#include "data/ItemIds.h"
#include "engine/base/Create.h"

MassageBed26* MassageBed26::create() { return engine::finishCreate(new MassageBed26()); }

bool MassageBed26::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{item, "item"}})) return false;
    setItemEvent(ItemIds::FLAT_SCREWDRIVER, item);
    endCloseUp();
    return true;
}
