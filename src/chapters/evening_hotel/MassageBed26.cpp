#include "chapters/evening_hotel/MassageBed26.h"

#include "engine/base/Create.h"

MassageBed26* MassageBed26::create() { return engine::finishCreate(new MassageBed26()); }

bool MassageBed26::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{item, "item"}})) return false;
    setItemEvent(DRIVER, item);
    endCloseUp();
    return true;
}
