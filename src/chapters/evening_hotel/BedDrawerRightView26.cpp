/*
 * Offers two ways on from the bed's right side, the chest to BedDrawerRight26 and the lamp to
 * Lamp26; no progress is checked here for either.
 */
#include "chapters/evening_hotel/BedDrawerRightView26.h"

#include "chapters/evening_hotel/BedDrawerRight26.h"
#include "chapters/evening_hotel/Lamp26.h"
#include "engine/base/Create.h"

BedDrawerRightView26* BedDrawerRightView26::create() { return engine::finishCreate(new BedDrawerRightView26()); }

bool BedDrawerRightView26::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{touch, "touch"}, {lamp, "lamp"}})) return false;
    setNextLayerEvent(touch, [] { return BedDrawerRight26::create(); });
    setNextLayerEvent(lamp, [] { return Lamp26::create(); });
    endCloseUp();
    return true;
}
