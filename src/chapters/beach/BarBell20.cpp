/*
 * Binds the shared call-bell behaviour to the bar's own condition, and in loadLayer hides the
 * touch widget once that condition is complete.
 */
#include "chapters/beach/BarBell20.h"

#include "data/ConditionIds.h"
#include "data/ProgressManager.h"
#include "engine/base/Create.h"

BarBell20::BarBell20() : CallBellLayer({.condition = ConditionIds::BAR_BELL_RUNG}) {}

BarBell20* BarBell20::create() { return engine::finishCreate(new BarBell20()); }

bool BarBell20::init() {
    if (!beginBell(LAYER_NAME, "push")) return false;
    endCloseUp();
    return true;
}

void BarBell20::loadLayer() { touchWidget->setVisible(!ProgressManager::isComplete(ConditionIds::BAR_BELL_RUNG)); }
