/*
 * Shows the woman and her handset by progress, and leads on to the parasol. The destructor gives
 * up the woman's texture with the layer.
 */
#include "chapters/hotel_day/Chair12.h"

#include "chapters/hotel_day/Parasol12.h"
#include "data/ItemIds.h"
#include "data/ProgressManager.h"
#include "engine/base/Create.h"
#include "framework/LayerDress.h"

Chair12* Chair12::create() { return engine::finishCreate(new Chair12()); }

Chair12::~Chair12() { LayerDress::forgetTexture(woman); }

bool Chair12::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    woman = frontWidget("woman");
    item = frontWidget("item");
    touch = frontWidget("touch");
    if (!woman || !item || !touch) return false;
    setItemEvent(ItemIds::HANDSET, item);
    setNextLayerEvent(touch, [] { return Parasol12::create(); });
    endCloseUp();
    return true;
}

// The woman comes first, because the handset's line reads her visibility: no handset shows without
// her, and none once it has been taken.
void Chair12::loadLayer() {
    woman->setVisible(ProgressManager::isUsed(ItemIds::TOOTHPASTE));
    item->setVisible(!ProgressManager::isGot(ItemIds::HANDSET) && woman->isVisible());
}
