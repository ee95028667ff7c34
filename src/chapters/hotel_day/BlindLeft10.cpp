/*
 * Opens the left window's binocular view at its starting point; SightView does the rest.
 */
#include "chapters/hotel_day/BlindLeft10.h"

#include "engine/base/Create.h"

BlindLeft10* BlindLeft10::create() { return engine::finishCreate(new BlindLeft10()); }

bool BlindLeft10::init() {
    if (!beginSight(LAYER_NAME, engine::Vec2(START_X, START_Y))) return false;
    endCloseUp();
    return true;
}
