/*
 * Shows a close-up that takes no item; its one changing widget, obj, is set from the bell's
 * condition whenever loadLayer runs.
 */
#include "chapters/beach/MenuSign18.h"

#include "data/ConditionIds.h"
#include "data/ProgressManager.h"
#include "engine/base/Create.h"

MenuSign18* MenuSign18::create() { return engine::finishCreate(new MenuSign18()); }

bool MenuSign18::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{obj, "obj"}})) return false;
    endCloseUp();
    return true;
}

void MenuSign18::loadLayer() { obj->setVisible(!ProgressManager::isComplete(ConditionIds::CAFE_BELL_RUNG)); }
