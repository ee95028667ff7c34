/*
 * A close-up whose "item" widget is tied to the brush; init gives up if the scene or that widget
 * is missing.
 */
#include "chapters/night_town/GuitaristChair4.h"

#include "data/ItemIds.h"
#include "engine/base/Create.h"

GuitaristChair4* GuitaristChair4::create() { return engine::finishCreate(new GuitaristChair4()); }

bool GuitaristChair4::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    engine::ui::Widget* item = frontWidget("item");
    if (!item) return false;
    setItemEvent(ItemIds::BRUSH, item);
    endCloseUp();
    return true;
}
