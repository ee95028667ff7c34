/*
 * Fits the shared bell layer to the counter: the constructor passes the address of the waiter
 * position that Counter1 compares with COUNTER, and init names the push widget. The juice picture
 * follows its lock's condition, and its textures are dropped with the layer.
 */
#include "chapters/night_town/CounterBell1.h"

#include "chapters/night_town/TableView1.h"
#include "data/ConditionIds.h"
#include "data/ProgressManager.h"
#include "engine/base/Create.h"
#include "framework/LayerDress.h"

CounterBell1::CounterBell1()
    : CallBellLayer({.position = &TableView1::WaiterPosition,
                     .place = TableView1::COUNTER,
                     .condition = ConditionIds::WAITER_CALLED}) {}

CounterBell1::~CounterBell1() {
    LayerDress::forgetChildTexture(juice, "obj");
    LayerDress::forgetTexture(juice);
}

CounterBell1* CounterBell1::create() { return engine::finishCreate(new CounterBell1()); }

bool CounterBell1::init() {
    if (!beginBell(LAYER_NAME, "push")) return false;
    if (!requireWidgets({{juice, "juice"}})) return false;
    endCloseUp("CounterBell1");
    return true;
}

void CounterBell1::loadLayer() {
    // Shown again at each load, whatever hid it before.
    touchWidget->setVisible(true);
    juice->setVisible(ProgressManager::isComplete(ConditionIds::COUNTER_JUICE_SOLVED));
}
