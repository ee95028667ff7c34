/*
 * Starts the binocular view at its own field position and leaves the rest to SightView.
 */
#include "chapters/hotel_day/BlindBinoculars12.h"

#include "engine/base/Create.h"

BlindBinoculars12* BlindBinoculars12::create() { return engine::finishCreate(new BlindBinoculars12()); }

bool BlindBinoculars12::init() {
    if (!beginSight(LAYER_NAME, engine::Vec2(FIELD_X, FIELD_Y))) return false;
    endCloseUp();
    return true;
}
