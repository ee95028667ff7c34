/*
 * Offers two ways on from this close-up, the chest and the window above it. Both are handed over
 * as factories, so neither next layer is built while this one opens.
 */
#include "chapters/hotel_day/BedDrawerViewLeft10.h"

#include "chapters/hotel_day/BedDrawerLeft10.h"
#include "chapters/hotel_day/BlindLeftView10.h"
#include "engine/base/Create.h"

BedDrawerViewLeft10* BedDrawerViewLeft10::create() { return engine::finishCreate(new BedDrawerViewLeft10()); }

bool BedDrawerViewLeft10::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    engine::ui::Widget* chest = frontWidget("touch");
    engine::ui::Widget* blind = frontWidget("blind");
    if (!chest || !blind) return false;
    setNextLayerEvent(chest, [] { return BedDrawerLeft10::create(); });
    setNextLayerEvent(blind, [] { return BlindLeftView10::create(); });
    endCloseUp();
    return true;
}
