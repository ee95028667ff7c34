/*
 * Offers a single pick-up, the fishing rod handle, bound to the picture "item"; init() fails if
 * that picture is not found.
 */
#include "chapters/evening_hotel/FishingRodFloor26.h"

#include "data/ItemIds.h"
#include "engine/base/Create.h"

FishingRodFloor26* FishingRodFloor26::create() { return engine::finishCreate(new FishingRodFloor26()); }

bool FishingRodFloor26::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{item, "item"}})) return false;
    setItemEvent(ItemIds::EVENING_FISHING_ROD_HANDLE, item);
    endCloseUp();
    return true;
}
