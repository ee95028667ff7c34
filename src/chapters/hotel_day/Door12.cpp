/*
 * Opens the chair close-up from the touch spot and shows the woman once the toothpaste is used.
 * init fails without either widget, which lets loadLayer skip a null check.
 */
#include "chapters/hotel_day/Door12.h"

#include "chapters/hotel_day/Chair12.h"
#include "data/ItemIds.h"
#include "data/ProgressManager.h"
#include "engine/base/Create.h"

Door12* Door12::create() { return engine::finishCreate(new Door12()); }

bool Door12::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    touch = frontWidget("touch");
    woman = frontWidget("woman");
    if (!touch || !woman) return false;
    setNextLayerEvent(touch, [] { return Chair12::create(); });
    endCloseUp();
    return true;
}

void Door12::loadLayer() { woman->setVisible(ProgressManager::isUsed(ItemIds::TOOTHPASTE)); }
