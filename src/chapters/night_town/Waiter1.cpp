/*
 * Builds the close-up from its layout and registers the widget "obj" for the scope item; init
 * fails if that widget is missing.
 */
#include "chapters/night_town/Waiter1.h"

#include "data/ItemIds.h"
#include "engine/base/Create.h"

namespace {
}  // namespace

Waiter1* Waiter1::create() { return engine::finishCreate(new Waiter1()); }

bool Waiter1::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    engine::ui::Widget* obj = frontWidget("obj");
    if (!obj) return false;
    setItemEvent(ItemIds::SCOPE, obj);
    endCloseUp("Waiter1");
    return true;
}
