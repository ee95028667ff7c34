/*
 * Leads from the sign to its close-up on a tap. The touch widget is a local because nothing uses
 * it after init.
 */
#include "chapters/day_town/BusStationSignView15.h"

#include "chapters/day_town/BusStationSign15.h"
#include "engine/base/Create.h"

BusStationSignView15* BusStationSignView15::create() { return engine::finishCreate(new BusStationSignView15()); }

bool BusStationSignView15::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    engine::ui::Widget* touch = nullptr;
    if (!requireWidgets({{touch, "touch"}})) return false;
    setNextLayerEvent(touch, [] { return BusStationSign15::create(); });
    endCloseUp();
    return true;
}
