/*
 * Draws the counter from two facts kept elsewhere. The used corkscrew swaps the woman for the
 * bell, and the waiter's position swaps the empty picture for the tap that leads to the coffee.
 */
#include "chapters/day_town/Counter13.h"

#include "chapters/day_town/CounterBell13.h"
#include "chapters/day_town/CounterCoffie13.h"
#include "chapters/day_town/Restaurant13.h"
#include "chapters/night_town/WaiterWalk.h"
#include "data/ItemIds.h"
#include "data/ProgressManager.h"
#include "engine/base/Create.h"

Counter13* Counter13::create() { return engine::finishCreate(new Counter13()); }

bool Counter13::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{touch, "touch"}, {waiter, "waiter"}, {woman, "woman"}, {bell, "bell"}, {empty, "empty"}}))
        return false;
    // A waiter already here starts fully opaque, because loadLayer() takes opacity 0 to mean that
    // he has yet to arrive and would play his arrival.
    waiter->setOpacity(Restaurant13::waiterAtCounter() ? 255 : 0);
    setNextLayerEvent(touch, [] { return CounterCoffie13::create(); });
    setNextLayerEvent(bell, [] { return CounterBell13::create(); });
    endCloseUp();
    return true;
}

void Counter13::loadLayer() {
    const bool corked = ProgressManager::isUsed(ItemIds::DAY_CORKSCREW);
    bell->setVisible(corked);
    woman->setVisible(!corked);
    const bool here = Restaurant13::waiterAtCounter();
    empty->setVisible(!here);
    touch->setVisible(here);
    // The counter is built anew each time it is opened, so it never has to fade him out.
    if (here && waiter->getOpacity() == 0) WaiterWalk::arrive(this, {waiter});
}
