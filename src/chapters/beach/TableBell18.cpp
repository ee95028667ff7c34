/*
 * Builds the bell close-up around its "push" widget and makes the touch area visible at every
 * load.
 */
#include "chapters/beach/TableBell18.h"

#include "engine/base/Create.h"

TableBell18* TableBell18::create() { return engine::finishCreate(new TableBell18()); }

bool TableBell18::init() {
    if (!beginBell(LAYER_NAME, "push")) return false;
    endCloseUp();
    return true;
}

void TableBell18::loadLayer() { touchWidget->setVisible(true); }
