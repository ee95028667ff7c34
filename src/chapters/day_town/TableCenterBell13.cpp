/*
 * Ties a call bell to the waiter's position, which the bell reaches through a pointer to
 * Restaurant13's static, so both work on one value.
 */
#include "chapters/day_town/TableCenterBell13.h"

#include "chapters/day_town/Restaurant13.h"
#include "data/ConditionIds.h"
#include "engine/base/Create.h"

TableCenterBell13::TableCenterBell13()
    : CallBellLayer({.position = &Restaurant13::WaiterPosition,
                     .place = Restaurant13::CENTER,
                     .condition = ConditionIds::DAY_CENTRE_BELL_RUNG,
                     .dips = true}) {}

TableCenterBell13* TableCenterBell13::create() { return engine::finishCreate(new TableCenterBell13()); }

bool TableCenterBell13::init() {
    if (!beginBell(LAYER_NAME, "down")) return false;
    endCloseUp();
    return true;
}

// With the waiter already at the centre there is nobody to call, so the touch area goes.
void TableCenterBell13::loadLayer() { touchWidget->setVisible(!Restaurant13::waiterAtCenter()); }
