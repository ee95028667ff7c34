/*
 * Leads to the fireplace and toolbox close-ups and shows the glass as a picture until it has been
 * got. No item event is bound to it here: Fireplace11 binds the pickup, and loadLayer then hides
 * the picture because isGot has turned true.
 */
#include "chapters/hotel_day/FireplaceView11.h"

#include "chapters/hotel_day/Fireplace11.h"
#include "chapters/hotel_day/Toolbox11.h"
#include "data/ItemIds.h"
#include "data/ProgressManager.h"
#include "engine/base/Create.h"

FireplaceView11* FireplaceView11::create() { return engine::finishCreate(new FireplaceView11()); }

bool FireplaceView11::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    item = frontWidget("item");
    fireplace = frontWidget("fireplace");
    toolbox = frontWidget("toolbox");
    if (!item || !fireplace || !toolbox) return false;
    setNextLayerEvent(fireplace, [] { return Fireplace11::create(); });
    setNextLayerEvent(toolbox, [] { return Toolbox11::create(); });
    endCloseUp();
    return true;
}

void FireplaceView11::loadLayer() { item->setVisible(!ProgressManager::isGot(ItemIds::FIREPLACE_GLASS)); }
