/*
 * Offers the cutter for pick-up; the item widget is needed only while init binds it, so it stays a
 * local and not a field.
 */
#include "chapters/evening_town/TelephoneFloor23.h"

#include "data/ItemIds.h"
#include "engine/base/Create.h"

TelephoneFloor23* TelephoneFloor23::create() { return engine::finishCreate(new TelephoneFloor23()); }

bool TelephoneFloor23::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    engine::ui::Widget* item = nullptr;
    if (!requireWidgets({{item, "item"}})) return false;
    setItemEvent(ItemIds::EVENING_CUTTER, item);
    endCloseUp();
    return true;
}
