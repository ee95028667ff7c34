/*
 * Makes the swim ring on the bed a pick-up; without its widget init fails before the event is set.
 */
#include "chapters/hotel_day/Bed10.h"

#include "data/ItemIds.h"
#include "engine/base/Create.h"

Bed10* Bed10::create() { return engine::finishCreate(new Bed10()); }

bool Bed10::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    engine::ui::Widget* ring = frontWidget("ukiwa");
    if (!ring) return false;
    setItemEvent(ItemIds::SWIM_RING, ring);
    endCloseUp();
    return true;
}
