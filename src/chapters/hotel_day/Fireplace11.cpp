/*
 * Offers the glass for pickup and plays the sliding hint over it. Visibility is read after
 * setItemEvent, so a glass hidden by then starts no hint.
 */
#include "chapters/hotel_day/Fireplace11.h"

#include "data/ItemIds.h"
#include "engine/base/Create.h"
#include "framework/SlideHint.h"

Fireplace11* Fireplace11::create() { return engine::finishCreate(new Fireplace11()); }

bool Fireplace11::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    item = frontWidget("item");
    slide = frontWidget("item/slide");
    if (!item || !slide) return false;
    setItemEvent(ItemIds::FIREPLACE_GLASS, item);
    if (item->isVisible()) SlideHint::play(slide, SLIDE, SLIDE_TIME);
    endCloseUp();
    return true;
}
