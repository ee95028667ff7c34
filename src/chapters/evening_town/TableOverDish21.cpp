/*
 * Offers one item for pick-up and shows the guest for as long as the bell condition is open. init
 * ties the item widget to its id, while loadLayer handles just the guest.
 */
#include "chapters/evening_town/TableOverDish21.h"

#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "data/ProgressManager.h"
#include "engine/base/Create.h"

TableOverDish21* TableOverDish21::create() { return engine::finishCreate(new TableOverDish21()); }

bool TableOverDish21::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{item, "item"}, {woman, "woman"}})) return false;
    setItemEvent(ItemIds::WORM, item);
    endCloseUp();
    return true;
}

void TableOverDish21::loadLayer() {
    woman->setVisible(!ProgressManager::isComplete(ConditionIds::RIGHT_TABLE_BELL_RUNG));
}
