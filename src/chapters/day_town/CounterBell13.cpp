/*
 * Sets up a call bell by giving the base class a pointer to the restaurant's waiter position, the
 * counter as place and a condition. On load the touch area is hidden while the waiter is already
 * there.
 */
#include "chapters/day_town/CounterBell13.h"

#include "chapters/day_town/Restaurant13.h"
#include "data/ConditionIds.h"
#include "engine/base/Create.h"

CounterBell13::CounterBell13()
    : CallBellLayer({.position = &Restaurant13::WaiterPosition,
                     .place = Restaurant13::COUNTER,
                     .condition = ConditionIds::DAY_COUNTER_BELL_RUNG}) {}

CounterBell13* CounterBell13::create() { return engine::finishCreate(new CounterBell13()); }

bool CounterBell13::init() {
    if (!beginBell(LAYER_NAME, "push")) return false;
    endCloseUp();
    return true;
}

void CounterBell13::loadLayer() { touchWidget->setVisible(!Restaurant13::waiterAtCounter()); }
