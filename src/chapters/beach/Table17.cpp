/*
 * Wires a single pick-up during init; the widget pointer isn't needed afterwards, so it stays a
 * local variable.
 */
#include "chapters/beach/Table17.h"

#include "data/ItemIds.h"
#include "engine/base/Create.h"

Table17* Table17::create() { return engine::finishCreate(new Table17()); }

bool Table17::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    engine::ui::Widget* item = nullptr;
    if (!requireWidgets({{item, "item"}})) return false;
    setItemEvent(ItemIds::BEACH_CHALK, item);
    endCloseUp();
    return true;
}
