/*
 * Sets up the shared blind window for the right side and adds the bread in the toaster. The extra
 * widget is why init() is overridden: it is looked up between beginWindow() and endCloseUp(), and
 * loadLayer() shows it once the bread is used.
 */
#include "chapters/hotel_day/BlindRightView10.h"

#include "chapters/hotel_day/BedDrawerRight10.h"
#include "chapters/hotel_day/BlindRight10.h"
#include "data/ItemIds.h"
#include "data/ProgressManager.h"
#include "engine/base/Create.h"

BlindRightView10::BlindRightView10()
    : BlindWindow({.layerName = LAYER_NAME,
                   .restY = REST_Y,
                   .lens = ItemIds::HOTEL_BINOCULARS,
                   .createView = [] { return BlindRight10::create(); },
                   .createChest = [] { return BedDrawerRight10::create(); }}) {}

BlindRightView10* BlindRightView10::create() { return engine::finishCreate(new BlindRightView10()); }

bool BlindRightView10::init() {
    if (!beginWindow()) return false;
    bread = frontWidget("bread");
    if (!bread) return false;
    endCloseUp();
    return true;
}

void BlindRightView10::loadLayer() { bread->setVisible(ProgressManager::isUsed(ItemIds::BREAD)); }
