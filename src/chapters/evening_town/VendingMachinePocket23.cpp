/*
 * Offers the drink for pick-up and shows it by the same drinkWaits test as the machine's own view,
 * so it is gone here as soon as it is got.
 */
#include "chapters/evening_town/VendingMachinePocket23.h"

#include "app/NativeLauncher.h"
#include "chapters/evening_town/VendingMachine23.h"
#include "data/ItemIds.h"
#include "engine/base/Create.h"

VendingMachinePocket23* VendingMachinePocket23::create() { return engine::finishCreate(new VendingMachinePocket23()); }

bool VendingMachinePocket23::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{item, "item"}, {white, "white"}})) return false;
    setItemEvent(ItemIds::EVENING_DRINK, item);
    // An offset from the scene file's position, unlike a fixed height: y 100 would become 80.
    if (NativeLauncher::isTablet()) white->setPositionY(white->getPositionY() - TABLET_WHITE_DROP);
    endCloseUp();
    return true;
}

void VendingMachinePocket23::loadLayer() { item->setVisible(VendingMachine23::drinkWaits()); }
