/*
 * Ties its single required widget to the scoop item; if the widget is missing, init fails before
 * the pick-up is bound.
 */
#include "chapters/beach/BeachFloorScoop19.h"

#include "data/ItemIds.h"
#include "engine/base/Create.h"

BeachFloorScoop19* BeachFloorScoop19::create() { return engine::finishCreate(new BeachFloorScoop19()); }

bool BeachFloorScoop19::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{item, "item"}})) return false;
    setItemEvent(ItemIds::SCOOP, item);
    endCloseUp();
    return true;
}
