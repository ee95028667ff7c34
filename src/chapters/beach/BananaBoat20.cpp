/*
 * Opens a SightView field at (-320, 692.5); init fails if beginSight does, before endCloseUp runs.
 */
#include "chapters/beach/BananaBoat20.h"

#include "engine/base/Create.h"

BananaBoat20* BananaBoat20::create() { return engine::finishCreate(new BananaBoat20()); }

bool BananaBoat20::init() {
    if (!beginSight(LAYER_NAME, engine::Vec2(FIELD_X, FIELD_Y))) return false;
    endCloseUp();
    return true;
}
