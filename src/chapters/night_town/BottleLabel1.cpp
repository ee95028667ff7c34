/*
 * Shows a label with a woman on it until the right table's lock is solved. loadLayer derives this
 * from the condition, so no state is kept here.
 */
#include "chapters/night_town/BottleLabel1.h"

#include "data/ConditionIds.h"
#include "data/ProgressManager.h"
#include "engine/base/Create.h"

BottleLabel1* BottleLabel1::create() { return engine::finishCreate(new BottleLabel1()); }

bool BottleLabel1::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{woman, "woman"}})) return false;
    endCloseUp("BottleLabel1");
    return true;
}

void BottleLabel1::loadLayer() {
    woman->setVisible(!ProgressManager::isComplete(ConditionIds::RIGHT_TABLE_LOCK_SOLVED));
}
