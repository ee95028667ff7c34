/*
 * Splits the close-up between two targets: "obj" gives the cleaner through setItemEvent, and
 * "touch" pushes the tire close-up, the same one the hub opens.
 */
#include "chapters/day_town/BicyleCage16.h"

#include "chapters/day_town/BicyleTire16.h"
#include "data/ItemIds.h"
#include "engine/base/Create.h"

BicyleCage16* BicyleCage16::create() { return engine::finishCreate(new BicyleCage16()); }

bool BicyleCage16::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{touchWidget, "touch"}, {obj, "obj"}})) return false;
    setItemEvent(ItemIds::BOARD_CLEANER, obj);
    setNextLayerEvent(touchWidget, [] { return BicyleTire16::create(); });
    endCloseUp();
    return true;
}
