/*
 * Shows the man at the door until CLOCK_SOLVED is complete and opens the balcony from the touch
 * spot. init fails when either widget is missing, so loadLayer uses man unchecked.
 */
#include "chapters/hotel_day/Door10.h"

#include "chapters/hotel_day/Balcony10.h"
#include "data/ConditionIds.h"
#include "data/ProgressManager.h"
#include "engine/base/Create.h"

Door10* Door10::create() { return engine::finishCreate(new Door10()); }

bool Door10::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    man = frontWidget("man");
    touchSpot = frontWidget("touch");
    if (!man || !touchSpot) return false;
    setNextLayerEvent(touchSpot, [] { return Balcony10::create(); });
    endCloseUp();
    return true;
}

void Door10::loadLayer() { man->setVisible(!ProgressManager::isComplete(ConditionIds::CLOCK_SOLVED)); }
