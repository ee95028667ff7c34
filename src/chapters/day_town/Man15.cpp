/*
 * Wires the picture's single touch area to a new SilverBag15 as the next layer; init fails if the
 * widget is missing.
 */
#include "chapters/day_town/Man15.h"

#include "chapters/day_town/SilverBag15.h"
#include "engine/base/Create.h"

Man15* Man15::create() { return engine::finishCreate(new Man15()); }

bool Man15::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{touch, "touch"}})) return false;
    setNextLayerEvent(touch, [] { return SilverBag15::create(); });
    endCloseUp();
    return true;
}
