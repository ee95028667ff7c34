/*
 * Offers the cutter handle for pickup; init fails if the "item" widget is missing, before the
 * pickup is bound.
 */
#include "chapters/night_town/Table4.h"

#include "data/ItemIds.h"
#include "engine/base/Create.h"

Table4* Table4::create() { return engine::finishCreate(new Table4()); }

bool Table4::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    engine::ui::Widget* item = frontWidget("item");
    if (!item) return false;
    setItemEvent(ItemIds::CUTTER_HANDLE, item);
    endCloseUp();
    return true;
}
