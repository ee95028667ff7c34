/*
 * A picture close-up with one touch area, which leads on to the yellow suitcase. Each tap builds a
 * new SuitcaseYellow14, and init fails without the widget.
 */
#include "chapters/day_town/MapView14.h"

#include "chapters/day_town/SuitcaseYellow14.h"
#include "engine/base/Create.h"

MapView14* MapView14::create() { return engine::finishCreate(new MapView14()); }

bool MapView14::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{touchWidget, "touch"}})) return false;
    MapView14* self = this;
    setWidgetEvent(touchWidget, [self] { self->showNextLayer(SuitcaseYellow14::create()); });
    endCloseUp();
    return true;
}
