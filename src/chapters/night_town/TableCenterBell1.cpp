/*
 * Connects the centre table's bell to the waiter position shared through TableView1. The
 * constructor gives CallBellLayer a pointer to that position and this table's place.
 */
#include "chapters/night_town/TableCenterBell1.h"

#include "chapters/night_town/TableView1.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "data/ProgressManager.h"
#include "engine/base/Create.h"

TableCenterBell1::TableCenterBell1()
    : CallBellLayer({.position = &TableView1::WaiterPosition, .place = TableView1::CENTER}) {}

TableCenterBell1* TableCenterBell1::create() { return engine::finishCreate(new TableCenterBell1()); }

bool TableCenterBell1::init() {
    if (!beginBell(LAYER_NAME, "obj")) return false;
    if (!requireWidgets({{man, "man"}, {item, "item"}})) return false;
    setItemEvent(ItemIds::STICK, item);
    endCloseUp("TableCenterBell1");
    return true;
}

void TableCenterBell1::loadLayer() {
    // With the waiter already at the centre there is nobody to call, so the bell cannot be tapped.
    touchWidget->setVisible(TableView1::WaiterPosition != TableView1::CENTER);
    // The man leaves once the plates are solved; TableOverThere1 shows its man from the same
    // condition.
    man->setVisible(!ProgressManager::isComplete(ConditionIds::COUNTER_PLATES_SOLVED));
}
