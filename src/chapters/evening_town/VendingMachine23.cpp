/*
 * Links the machine's two further close-ups, pocket and coin slot, to their tap areas and draws
 * the drink from saved progress. The pocket asks the same drinkWaits, so both pictures follow one
 * rule.
 */
#include "chapters/evening_town/VendingMachine23.h"

#include "chapters/evening_town/VendingMachineCoin23.h"
#include "chapters/evening_town/VendingMachinePocket23.h"
#include "data/ItemIds.h"
#include "engine/base/Create.h"

VendingMachine23* VendingMachine23::create() { return engine::finishCreate(new VendingMachine23()); }

bool VendingMachine23::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{item, "item"}, {pocket, "pocket"}, {insert, "insert"}})) return false;
    setNextLayerEvent(pocket, [] { return VendingMachinePocket23::create(); });
    setNextLayerEvent(insert, [] { return VendingMachineCoin23::create(); });
    endCloseUp();
    return true;
}

// Money not used gives false, money used gives true, and drink got gives false again.
bool VendingMachine23::drinkWaits() {
    return ProgressManager::isUsed(ItemIds::EVENING_MONEY) && !ProgressManager::isGot(ItemIds::EVENING_DRINK);
}

void VendingMachine23::loadLayer() { item->setVisible(drinkWaits()); }
