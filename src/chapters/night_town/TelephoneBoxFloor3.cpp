/*
 * Ties the "item" widget to the net's item id so it can be picked up; without that widget init
 * fails.
 */
#include "chapters/night_town/TelephoneBoxFloor3.h"

#include "data/ItemIds.h"
#include "engine/base/Create.h"

TelephoneBoxFloor3* TelephoneBoxFloor3::create() { return engine::finishCreate(new TelephoneBoxFloor3()); }

bool TelephoneBoxFloor3::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    engine::ui::Widget* item = frontWidget("item");
    if (!item) return false;
    setItemEvent(ItemIds::NET, item);
    endCloseUp();
    return true;
}
