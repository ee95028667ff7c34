/*
 * Offers two ways onward from the bar: a tap on the guitar, or the binoculars used on the touch
 * area. canMix wants both the selected item and the finger in place.
 */
#include "chapters/evening_beach/Bar32.h"

#include "chapters/evening_beach/GuitarCase32.h"
#include "chapters/evening_beach/Yatch32.h"
#include "data/ItemIds.h"
#include "engine/base/Create.h"

Bar32* Bar32::create() { return engine::finishCreate(new Bar32()); }

bool Bar32::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{touch, "touch"}, {guitar, "guitar"}})) return false;
    setNextLayerEvent(guitar, [] { return GuitarCase32::create(); });
    setMixTapEvent(touch);
    endCloseUp();
    return true;
}

bool Bar32::canMix() {
    return ItemManager::getInstance()->getCurrentItemType() == ItemIds::EVENING_BINOCULARS && isFingerOnTarget(touch);
}

// Tests nothing again, so canMix has to be asked first.
void Bar32::mix() { showNextLayer(Yatch32::create()); }
