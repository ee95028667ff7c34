/*
 * Offers a single pick-up: init fails without the "item" widget, else ties it to the rod tip's id.
 */
#include "chapters/evening_beach/FishingRodFloor32.h"

#include "data/ItemIds.h"
#include "engine/base/Create.h"

FishingRodFloor32* FishingRodFloor32::create() { return engine::finishCreate(new FishingRodFloor32()); }

bool FishingRodFloor32::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{item, "item"}})) return false;
    setItemEvent(ItemIds::EVENING_FISHING_ROD_TIP, item);
    endCloseUp();
    return true;
}
