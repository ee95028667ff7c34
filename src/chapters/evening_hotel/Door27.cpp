/*
 * Leads out to the balcony: a tap on "touch" creates Balcony27, and nothing here depends on
 * progress.
 */
#include "chapters/evening_hotel/Door27.h"

#include "chapters/evening_hotel/Balcony27.h"
#include "engine/base/Create.h"

Door27* Door27::create() { return engine::finishCreate(new Door27()); }

bool Door27::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{touch, "touch"}})) return false;
    setNextLayerEvent(touch, [] { return Balcony27::create(); });
    endCloseUp();
    return true;
}
