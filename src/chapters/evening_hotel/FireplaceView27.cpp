/*
 * Leads from the fireplace wall to the fire's and the aquarium's close-ups, and mirrors what was
 * done there. It stores no state: loadLayer() sets three pictures afresh from item progress.
 */
#include "chapters/evening_hotel/FireplaceView27.h"

#include "chapters/evening_hotel/Aquarium27.h"
#include "chapters/evening_hotel/Fireplace27.h"
#include "data/ItemIds.h"
#include "engine/base/Create.h"

FireplaceView27* FireplaceView27::create() { return engine::finishCreate(new FireplaceView27()); }

bool FireplaceView27::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{nipper, "nipper"},
                         {fire, "fire"},
                         {fireplace, "fireplace"},
                         {flower, "flower"},
                         {aquarium, "aquarium"}}))
        return false;
    setNextLayerEvent(fireplace, [] { return Fireplace27::create(); });
    setNextLayerEvent(aquarium, [] { return Aquarium27::create(); });
    endCloseUp();
    return true;
}

void FireplaceView27::loadLayer() {
    // The nipper's picture depends on the pick-up alone, the fire's and the flower's on an item
    // having been used.
    nipper->setVisible(!ProgressManager::isGot(ItemIds::EVENING_NIPPER));
    fire->setVisible(!ProgressManager::isUsed(ItemIds::FIRE_EXTINGUISHER));
    flower->setVisible(!ProgressManager::isUsed(ItemIds::EVENING_FISH_NET));
}
