/*
 * Hands the shared bell base the waiter's position, the far-table place and a condition id, and
 * leaves this class only its picture and the rule for when the bell can be touched.
 */
#include "chapters/night_town/TableOverThereBell1.h"

#include "chapters/night_town/TableView1.h"
#include "data/ConditionIds.h"
#include "engine/base/Create.h"

TableOverThereBell1::TableOverThereBell1()
    : CallBellLayer({.position = &TableView1::WaiterPosition,
                     .place = TableView1::OVER,
                     .condition = ConditionIds::WAITER_CALLED}) {}

TableOverThereBell1* TableOverThereBell1::create() { return engine::finishCreate(new TableOverThereBell1()); }

bool TableOverThereBell1::init() {
    if (!beginBell(LAYER_NAME, nullptr)) return false;
    endCloseUp("TableOverThereBell1");
    return true;
}

// The text "Over" hides the touch area, so he can't be called to where he stands; "Center" or
// "Counter" shows it.
void TableOverThereBell1::loadLayer() { touchWidget->setVisible(TableView1::WaiterPosition != TableView1::OVER); }
