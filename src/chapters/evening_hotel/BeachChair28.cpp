/*
 * Shows one of two states, chosen in loadLayer by PARASOL_FLOAT_BURST: before it "touch" leads to
 * Parasol28, after it the open picture replaces that spot and the flower appears until it is got.
 */
#include "chapters/evening_hotel/BeachChair28.h"

#include "chapters/evening_hotel/Parasol28.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "engine/base/Create.h"
#include "framework/LayerDress.h"

BeachChair28* BeachChair28::create() { return engine::finishCreate(new BeachChair28()); }

BeachChair28::~BeachChair28() { LayerDress::forgetTextures({openPicture, obj, obj1}); }

bool BeachChair28::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    // Both obj nodes are children of "open", hence the paths; they are kept only for the
    // destructor's texture release.
    if (!requireWidgets({{touch, "touch"}, {openPicture, "open"}, {flower, "flower"}, {obj, "open/obj"}, {obj1, "open/obj1"}}))
        return false;
    setNextLayerEvent(touch, [] { return Parasol28::create(); });
    setBonusGameItem(ItemIds::BEACH_CHAIR_FLOWER, flower);
    endCloseUp();
    return true;
}

void BeachChair28::loadLayer() {
    const bool burst = ProgressManager::isComplete(ConditionIds::PARASOL_FLOAT_BURST);
    openPicture->setVisible(burst);
    flower->setVisible(burst && !ProgressManager::isGot(ItemIds::BEACH_CHAIR_FLOWER));
    touch->setVisible(!burst);
}
