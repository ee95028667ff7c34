/*
 * Ties the second battery to its widget in a plain close-up; init fails when the scene file lacks
 * the widget.
 */
#include "chapters/hotel_night/WashbasinLeft8.h"

#include "data/ItemIds.h"
#include "engine/base/Create.h"

WashbasinLeft8* WashbasinLeft8::create() { return engine::finishCreate(new WashbasinLeft8()); }

bool WashbasinLeft8::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{item, "item"}})) return false;
    setItemEvent(ItemIds::BATTERY_B, item);
    endCloseUp();
    return true;
}
