/*
 * Draws the table from a single progress condition: before the lock is solved the touch area leads
 * to it, afterwards the woman takes its place, so a redraw shows exactly one of the two.
 */
#include "chapters/night_town/TableRight1.h"

#include "chapters/night_town/TableRightInput1.h"
#include "data/ConditionIds.h"
#include "data/ProgressManager.h"
#include "engine/base/Create.h"

TableRight1* TableRight1::create() { return engine::finishCreate(new TableRight1()); }

bool TableRight1::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{touchWidget, "touch"}, {knife, "knife"}, {woman, "woman"}})) return false;
    TableRight1* self = this;
    setWidgetEvent(touchWidget, [self] { self->showNextLayer(TableRightInput1::create()); });
    endCloseUp("TableRight1");
    return true;
}

void TableRight1::loadLayer() {
    // The knife is hidden by opacity on each redraw, whatever the lock's state; its visible flag
    // stays as the layout set it.
    knife->setOpacity(0);
    touchWidget->setVisible(!ProgressManager::isComplete(ConditionIds::RIGHT_TABLE_LOCK_SOLVED));
    woman->setVisible(ProgressManager::isComplete(ConditionIds::RIGHT_TABLE_LOCK_SOLVED));
}
