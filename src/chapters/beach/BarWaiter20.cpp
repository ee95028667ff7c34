/*
 * Opens a close-up whose one required widget is tied to the shaker item, and needs no redraw.
 */
#include "chapters/beach/BarWaiter20.h"

#include "data/ItemIds.h"
#include "engine/base/Create.h"

BarWaiter20* BarWaiter20::create() { return engine::finishCreate(new BarWaiter20()); }

bool BarWaiter20::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{shaker, "shaker"}})) return false;
    setItemEvent(ItemIds::SHAKER, shaker);
    endCloseUp();
    return true;
}
