/*
 * Offers the heel part for pick-up through setItemEvent and refuses every item use, while close()
 * asks closeAfter for a one-second delay.
 */
#include "chapters/night_town/ElephantNose2.h"

#include "data/ItemIds.h"
#include "engine/base/Create.h"

ElephantNose2* ElephantNose2::create() { return engine::finishCreate(new ElephantNose2()); }

bool ElephantNose2::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    engine::ui::Widget* item = nullptr;
    if (!requireWidgets({{item, "item"}})) return false;
    setItemEvent(ItemIds::HEEL_PARTS, item);
    endCloseUp();
    return true;
}

void ElephantNose2::close() { closeAfter(1.0f); }
