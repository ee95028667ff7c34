/*
 * Shows a still picture and hides the tank in it once that item is got, as read from progress in
 * loadLayer.
 */
#include "chapters/beach/Surfboard18.h"

#include "data/ItemIds.h"
#include "data/ProgressManager.h"
#include "engine/base/Create.h"

Surfboard18* Surfboard18::create() { return engine::finishCreate(new Surfboard18()); }

bool Surfboard18::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{item, "item"}})) return false;
    endCloseUp();
    return true;
}

void Surfboard18::loadLayer() { item->setVisible(!ProgressManager::isGot(ItemIds::AIR_TANK)); }
