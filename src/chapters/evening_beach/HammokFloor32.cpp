/*
 * Wires the hidden flower as a bonus item and shows the rod according to progress.
 */
#include "chapters/evening_beach/HammokFloor32.h"

#include "data/ItemIds.h"
#include "engine/base/Create.h"

HammokFloor32* HammokFloor32::create() { return engine::finishCreate(new HammokFloor32()); }

bool HammokFloor32::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{flower, "flower"}, {fishingRod, "fishingRod"}})) return false;
    setBonusGameItem(ItemIds::HAMMOCK_FLOWER, flower);
    endCloseUp();
    return true;
}

void HammokFloor32::loadLayer() {
    // Worked out afresh on each call, so the rod goes once its handle is got.
    fishingRod->setVisible(!ProgressManager::isGot(ItemIds::EVENING_FISHING_ROD_HANDLE));
}
