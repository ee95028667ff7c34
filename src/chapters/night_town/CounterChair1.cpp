/*
 * Ties the ink picture to its item once, while the layer is built; loadLayer is empty, so coming
 * back to it redraws nothing here.
 */
#include "chapters/night_town/CounterChair1.h"

#include "data/ItemIds.h"
#include "engine/base/Create.h"

namespace {
}  // namespace

CounterChair1* CounterChair1::create() { return engine::finishCreate(new CounterChair1()); }

bool CounterChair1::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    engine::ui::Widget* item = frontWidget("item");
    if (!item) return false;
    setItemEvent(ItemIds::INK, item);
    endCloseUp("CounterChair1");
    return true;
}
