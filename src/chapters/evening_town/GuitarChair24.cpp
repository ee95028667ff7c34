/*
 * Offers one collectible: init looks up the item widget and ties it to GUITAR_CHAIR_FLOWER through
 * the inherited bonus handling.
 */
#include "chapters/evening_town/GuitarChair24.h"

#include "data/ItemIds.h"
#include "engine/base/Create.h"

GuitarChair24* GuitarChair24::create() { return engine::finishCreate(new GuitarChair24()); }

bool GuitarChair24::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{item, "item"}})) return false;
    setBonusGameItem(ItemIds::GUITAR_CHAIR_FLOWER, item);
    endCloseUp();
    return true;
}
