/*
 * Leads to the floor behind the door; loadLayer shows the rod there only while its handle item has
 * not been got.
 */
#include "chapters/evening_hotel/Door26.h"

#include "chapters/evening_hotel/FishingRodFloor26.h"
#include "data/ItemIds.h"
#include "engine/base/Create.h"

Door26* Door26::create() { return engine::finishCreate(new Door26()); }

bool Door26::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{item, "item"}, {touch, "touch"}})) return false;
    setNextLayerEvent(touch, [] { return FishingRodFloor26::create(); });
    endCloseUp();
    return true;
}

void Door26::loadLayer() { item->setVisible(!ProgressManager::isGot(ItemIds::EVENING_FISHING_ROD_HANDLE)); }
