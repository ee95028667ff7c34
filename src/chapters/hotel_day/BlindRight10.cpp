/*
 * Opens the right window's binocular view at its starting point; SightView does the rest.
 */
#include "chapters/hotel_day/BlindRight10.h"

#include "engine/base/Create.h"

BlindRight10* BlindRight10::create() { return engine::finishCreate(new BlindRight10()); }

bool BlindRight10::init() {
    if (!beginSight(LAYER_NAME, engine::Vec2(START_X, START_Y))) return false;
    endCloseUp();
    return true;
}
