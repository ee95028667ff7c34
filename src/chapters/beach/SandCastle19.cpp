/*
 * Shows a still picture whose one variable part, the camera, takes its visibility from the item's
 * used state each time loadLayer runs.
 */
#include "chapters/beach/SandCastle19.h"

#include "data/ItemIds.h"
#include "data/ProgressManager.h"
#include "engine/base/Create.h"

SandCastle19* SandCastle19::create() { return engine::finishCreate(new SandCastle19()); }

bool SandCastle19::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{camera, "camera"}})) return false;
    endCloseUp();
    return true;
}

void SandCastle19::loadLayer() { camera->setVisible(ProgressManager::isUsed(ItemIds::CAMERA)); }
