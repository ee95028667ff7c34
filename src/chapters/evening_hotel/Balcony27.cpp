/*
 * Leads on to the parasol: a tap on "touch" creates BalconyParasol27, and init fails if that
 * widget cannot be found.
 */
#include "chapters/evening_hotel/Balcony27.h"

#include "chapters/evening_hotel/BalconyParasol27.h"
#include "engine/base/Create.h"

Balcony27* Balcony27::create() { return engine::finishCreate(new Balcony27()); }

bool Balcony27::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{touch, "touch"}})) return false;
    setNextLayerEvent(touch, [] { return BalconyParasol27::create(); });
    endCloseUp();
    return true;
}
