/*
 * Shows the sign as a still picture; loadLayer alone decides, from the recorded digging of the
 * toolbox, whether the drawing on it is visible.
 */
#include "chapters/beach/SantaSign17.h"

#include "data/ConditionIds.h"
#include "data/ProgressManager.h"
#include "engine/base/Create.h"

SantaSign17* SantaSign17::create() { return engine::finishCreate(new SantaSign17()); }

bool SantaSign17::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{obj, "obj"}})) return false;
    endCloseUp();
    return true;
}

void SantaSign17::loadLayer() { obj->setVisible(ProgressManager::isComplete(ConditionIds::SAND_TOOLBOX_DUG)); }
