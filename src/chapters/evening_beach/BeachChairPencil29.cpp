/*
 * Ties the pencil's widget to the pick-up of the broken pencil. The pointer stays local because
 * nothing needs it after init.
 */
#include "chapters/evening_beach/BeachChairPencil29.h"

#include "data/ItemIds.h"
#include "engine/base/Create.h"

BeachChairPencil29* BeachChairPencil29::create() { return engine::finishCreate(new BeachChairPencil29()); }

bool BeachChairPencil29::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    engine::ui::Widget* item = nullptr;
    if (!requireWidgets({{item, "item"}})) return false;
    setItemEvent(ItemIds::PENCIL_BROKEN, item);
    endCloseUp();
    return true;
}
