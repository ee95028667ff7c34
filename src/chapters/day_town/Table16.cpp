/*
 * Shows the table and makes its banana a pick-up; a missing "item" widget makes init fail before
 * the event is set.
 */
#include "chapters/day_town/Table16.h"

#include "data/ItemIds.h"
#include "engine/base/Create.h"

Table16* Table16::create() { return engine::finishCreate(new Table16()); }

bool Table16::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{item, "item"}})) return false;
    setItemEvent(ItemIds::BANANA, item);
    endCloseUp();
    return true;
}
