/*
 * Wires up a close-up whose one job is a pick-up: init fails if "item" is absent, else ties it to
 * the binoculars' id.
 */
#include "chapters/evening_beach/BoatChair30.h"

#include "data/ItemIds.h"
#include "engine/base/Create.h"

BoatChair30* BoatChair30::create() { return engine::finishCreate(new BoatChair30()); }

bool BoatChair30::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    engine::ui::Widget* item = nullptr;
    if (!requireWidgets({{item, "item"}})) return false;
    setItemEvent(ItemIds::EVENING_BINOCULARS, item);
    endCloseUp();
    return true;
}
