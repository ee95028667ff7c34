/*
 * Offers three ways on, to the chest, the toaster and the window, each handed over as a factory
 * rather than a built layer. Only the bread depends on progress, and loadLayer() sets it.
 */
#include "chapters/hotel_day/BedDrawerViewRight10.h"

#include "chapters/hotel_day/BedDrawerRight10.h"
#include "chapters/hotel_day/BlindRightView10.h"
#include "chapters/hotel_day/Toaster10.h"
#include "data/ItemIds.h"
#include "data/ProgressManager.h"
#include "engine/base/Create.h"
#include "framework/LayerDress.h"

BedDrawerViewRight10* BedDrawerViewRight10::create() { return engine::finishCreate(new BedDrawerViewRight10()); }

bool BedDrawerViewRight10::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    engine::ui::Widget* chest = frontWidget("touch");
    engine::ui::Widget* toaster = frontWidget("toaster");
    engine::ui::Widget* blind = frontWidget("blind");
    bread = frontWidget("bread");
    // The last two names are looked up but not kept: a scene file without them fails here, before
    // mirrorBars() works on the front.
    if (!chest || !toaster || !blind || !bread || !frontWidget("obj_top") || !frontWidget("object_bottom"))
        return false;
    setNextLayerEvent(chest, [] { return BedDrawerRight10::create(); });
    setNextLayerEvent(toaster, [] { return Toaster10::create(); });
    setNextLayerEvent(blind, [] { return BlindRightView10::create(); });
    endCloseUp();
    LayerDress::mirrorBars(front());
    return true;
}

// Read from progress, not from the toaster's layer, so the two close-ups need no link.
void BedDrawerViewRight10::loadLayer() { bread->setVisible(ProgressManager::isUsed(ItemIds::BREAD)); }
