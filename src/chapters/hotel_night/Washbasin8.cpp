/*
 * Builds a close-up with one way on: a tap on its left area stacks a new WashbasinLeft8. Without
 * that widget init fails.
 */
#include "chapters/hotel_night/Washbasin8.h"

#include "chapters/hotel_night/WashbasinLeft8.h"
#include "engine/base/Create.h"

Washbasin8* Washbasin8::create() { return engine::finishCreate(new Washbasin8()); }

bool Washbasin8::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{left, "left"}})) return false;
    Washbasin8* self = this;
    setWidgetEvent(left, [self] { self->showNextLayer(WashbasinLeft8::create()); });
    endCloseUp();
    return true;
}
