/*
 * Passes the "touch" widget and this layer to Pug2::bindBark, so the bark's timing is not handled
 * here.
 */
#include "chapters/evening_town/PugChair23.h"

#include "chapters/night_town/Pug2.h"
#include "engine/base/Create.h"

PugChair23* PugChair23::create() { return engine::finishCreate(new PugChair23()); }

bool PugChair23::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    engine::ui::Widget* touch = nullptr;
    if (!requireWidgets({{touch, "touch"}})) return false;
    Pug2::bindBark(this, touch);
    endCloseUp();
    return true;
}
