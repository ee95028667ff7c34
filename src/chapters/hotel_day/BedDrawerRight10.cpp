/*
 * Configures a DrawerChest with its item in drawer 2 and the toaster behind its touch area, and
 * adds a slice of bread shown once the bread is used.
 */
#include "chapters/hotel_day/BedDrawerRight10.h"

#include "chapters/hotel_day/Toaster10.h"
#include "data/ItemIds.h"
#include "engine/base/Create.h"
#include "framework/LayerDress.h"

BedDrawerRight10::BedDrawerRight10()
    : DrawerChest({.layerName = LAYER_NAME,
                   .item = ItemIds::CLOCK_BATTERY_B,
                   .itemDrawer = 2,
                   .createTouch = [] { return Toaster10::create(); }}) {}

BedDrawerRight10* BedDrawerRight10::create() { return engine::finishCreate(new BedDrawerRight10()); }

bool BedDrawerRight10::init() {
    if (!beginChest()) return false;
    bread = frontWidget("bread");
    // The two drawer widgets are only checked for presence; no member keeps them.
    if (!bread || !frontWidget("obj_top") || !frontWidget("object_bottom")) return false;
    endCloseUp();
    LayerDress::mirrorBars(front());
    return true;
}

void BedDrawerRight10::loadLayer() { bread->setVisible(ProgressManager::isUsed(ItemIds::BREAD)); }
