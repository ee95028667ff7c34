/*
 * Turns the table's touch area into a way to the pizza; the function passed builds a new
 * TablePizza13 each time it is called.
 */
#include "chapters/day_town/TableLeft13.h"

#include "chapters/day_town/TablePizza13.h"
#include "engine/base/Create.h"

TableLeft13* TableLeft13::create() { return engine::finishCreate(new TableLeft13()); }

bool TableLeft13::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    engine::ui::Widget* touch = nullptr;
    if (!requireWidgets({{touch, "touch"}})) return false;
    setNextLayerEvent(touch, [] { return TablePizza13::create(); });
    endCloseUp();
    return true;
}
