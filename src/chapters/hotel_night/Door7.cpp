/*
 * Opens the way to the man's suitcase: init finds one touch spot, fails without it, and makes each
 * tap push a new SuitcaseMan7.
 */
#include "chapters/hotel_night/Door7.h"

#include "chapters/hotel_night/SuitcaseMan7.h"
#include "engine/base/Create.h"

Door7* Door7::create() { return engine::finishCreate(new Door7()); }

bool Door7::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    engine::ui::Widget* touch = frontWidget("touch");
    if (!touch) return false;
    Door7* self = this;
    setWidgetEvent(touch, [self] { self->showNextLayer(SuitcaseMan7::create()); });
    endCloseUp();
    return true;
}
