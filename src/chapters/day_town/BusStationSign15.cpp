/*
 * Shows a single still picture; init passes on only the layout name.
 */
#include "chapters/day_town/BusStationSign15.h"

#include "engine/base/Create.h"

BusStationSign15* BusStationSign15::create() { return engine::finishCreate(new BusStationSign15()); }

bool BusStationSign15::init() { return initCloseUp(LAYER_NAME); }
