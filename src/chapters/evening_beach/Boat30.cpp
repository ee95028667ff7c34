/*
 * Shows the boat in stages set by two items: the toothbrush with paste clears the shark, and the
 * worm brings in the fishing picture. loadLayer turns that progress into visibility, and the tap
 * on the boat reads the visibility back to choose its close-up.
 */
#include "chapters/evening_beach/Boat30.h"

#include "chapters/evening_beach/BoatChair30.h"
#include "chapters/evening_beach/FishingYarn30.h"
#include "chapters/evening_beach/Shark30.h"
#include "data/ItemIds.h"
#include "engine/base/Create.h"
#include "framework/LayerDress.h"

Boat30* Boat30::create() { return engine::finishCreate(new Boat30()); }

Boat30::~Boat30() { LayerDress::forgetTexture(fishing); }

bool Boat30::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{fishing, "fishing"}, {item, "item"}, {shark, "shark"}, {shark_touch, "shark_touch"}, {touch, "touch"}}))
        return false;
    setNextLayerEvent(shark_touch, [] { return Shark30::create(); });
    Boat30* self = this;
    // Chosen at the tap: the line until the worm is on it, the chair after.
    setNextLayerEvent(touch, [self]() -> ObjectLayer* {
        if (self->fishing->isVisible()) return BoatChair30::create();
        return FishingYarn30::create();
    });
    endCloseUp();
    return true;
}

void Boat30::loadLayer() {
    // Set first because both tap spots copy it: just one of them is shown, so the boat cannot be
    // tapped while the shark is there.
    shark->setVisible(!ProgressManager::isUsed(ItemIds::TOOTHBRUSH_WITH_PASTE));
    fishing->setVisible(ProgressManager::isUsed(ItemIds::WORM));
    shark_touch->setVisible(shark->isVisible());
    touch->setVisible(!shark->isVisible());
    // Shows only between the use of the worm and the taking of the binoculars.
    item->setVisible(ProgressManager::isUsed(ItemIds::WORM) && !ProgressManager::isGot(ItemIds::EVENING_BINOCULARS));
}
