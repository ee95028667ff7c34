/*
 * Binds the drawer's one widget to the pick-up of the empty cup; a scene without that widget makes
 * init fail.
 */
#include "chapters/hotel_night/BedDrawerRight6.h"

#include "data/ItemIds.h"
#include "engine/base/Create.h"

BedDrawerRight6* BedDrawerRight6::create() { return engine::finishCreate(new BedDrawerRight6()); }

bool BedDrawerRight6::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{obj, "obj"}})) return false;
    setItemEvent(ItemIds::EMPTY_CUP, obj);
    endCloseUp();
    return true;
}
