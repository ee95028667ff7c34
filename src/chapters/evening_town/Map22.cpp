/*
 * Wires the suitcase's touch area to SuitcaseMap22, which is built inside the callback and not
 * while this close-up is set up.
 */
#include "chapters/evening_town/Map22.h"

#include "chapters/evening_town/SuitcaseMap22.h"
#include "engine/base/Create.h"

Map22* Map22::create() { return engine::finishCreate(new Map22()); }

bool Map22::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{touch, "touch"}})) return false;
    setNextLayerEvent(touch, [] { return SuitcaseMap22::create(); });
    endCloseUp();
    return true;
}
