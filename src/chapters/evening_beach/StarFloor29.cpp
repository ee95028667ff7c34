/*
 * Shows a view without taps of its own, whose single widget is shown or hidden by a progress
 * condition whenever loadLayer runs.
 */
#include "chapters/evening_beach/StarFloor29.h"

#include "data/ConditionIds.h"
#include "data/ProgressManager.h"
#include "engine/base/Create.h"

StarFloor29* StarFloor29::create() { return engine::finishCreate(new StarFloor29()); }

bool StarFloor29::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{mermaid, "mermaid"}})) return false;
    endCloseUp();
    return true;
}

void StarFloor29::loadLayer() { mermaid->setVisible(!ProgressManager::isComplete(ConditionIds::BEACH_CHAIR_TINTED)); }
