/*
 * Ties the bread widget to its item, so that the pick-up is left to the shared close-up code.
 */
#include "chapters/hotel_day/BreadDish9.h"

#include "data/ItemIds.h"
#include "engine/base/Create.h"

BreadDish9* BreadDish9::create() { return engine::finishCreate(new BreadDish9()); }

bool BreadDish9::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    engine::ui::Widget* bread = frontWidget("bread");
    if (!bread) return false;
    setItemEvent(ItemIds::BREAD, bread);
    endCloseUp();
    return true;
}
