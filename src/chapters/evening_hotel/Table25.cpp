/*
 * Binds the donuts widget to the doughnuts item as a pickup; without that widget init fails before
 * anything is bound.
 */
#include "chapters/evening_hotel/Table25.h"

#include "data/ItemIds.h"
#include "engine/base/Create.h"

Table25* Table25::create() { return engine::finishCreate(new Table25()); }

bool Table25::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    engine::ui::Widget* donuts = nullptr;
    if (!requireWidgets({{donuts, "donuts"}})) return false;
    setItemEvent(ItemIds::DOUGHNUTS, donuts);
    endCloseUp();
    return true;
}
