/*
 * Draws the left table by whether the dish is laid, and opens the dish close-up from "touch" until
 * it is.
 */
#include "chapters/evening_town/TableLeft21.h"

#include "chapters/evening_town/TableLeftDish21.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "data/ProgressManager.h"
#include "engine/base/Create.h"

TableLeft21* TableLeft21::create() { return engine::finishCreate(new TableLeft21()); }

bool TableLeft21::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{woman, "woman"}, {obj, "obj"}, {cake, "cake"}, {touch, "touch"}, {item, "item"}}))
        return false;
    setNextLayerEvent(touch, [] { return TableLeftDish21::create(); });
    endCloseUp();
    return true;
}

void TableLeft21::loadLayer() {
    const bool laid = ProgressManager::isComplete(ConditionIds::DISH_LAID);
    touch->setVisible(!laid);
    cake->setVisible(laid);
    obj->setVisible(!laid);
    // Shown only between two steps, doughnuts used and dish not laid; after that the cake and the
    // woman are drawn instead.
    item->setVisible(ProgressManager::isUsed(ItemIds::DOUGHNUTS) && !laid);
    woman->setVisible(laid);
}
