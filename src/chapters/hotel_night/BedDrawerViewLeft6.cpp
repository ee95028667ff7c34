/*
 * Leads from the open drawer to the clock: a tap on its single spot builds a new clock close-up,
 * and init fails without that spot.
 */
#include "chapters/hotel_night/BedDrawerViewLeft6.h"

#include "chapters/hotel_night/DrawerClock6.h"
#include "engine/base/Create.h"

BedDrawerViewLeft6* BedDrawerViewLeft6::create() { return engine::finishCreate(new BedDrawerViewLeft6()); }

bool BedDrawerViewLeft6::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{touchSpot, "touch"}})) return false;
    setWidgetEvent(touchSpot, [this] { showNextLayer(DrawerClock6::create()); });
    endCloseUp();
    return true;
}
