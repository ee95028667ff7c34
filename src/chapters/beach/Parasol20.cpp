/*
 * Leads from the parasol to three close-ups and draws the pug and the camera from the progress
 * records at each load.
 */
#include "chapters/beach/Parasol20.h"

#include "chapters/beach/CoolerBoxRed20.h"
#include "chapters/beach/ParasolPug20.h"
#include "chapters/beach/ParasolUkiwa20.h"
#include "data/ItemIds.h"
#include "data/ProgressManager.h"
#include "engine/base/Create.h"

Parasol20* Parasol20::create() { return engine::finishCreate(new Parasol20()); }

bool Parasol20::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{camera, "camera"}, {box, "box"}, {pug, "pug"}, {ukiwa, "ukiwa"}, {sheet, "sheet"}}))
        return false;
    // The sheet takes the tap, not the pug, so the way in stays after the pug has gone and the
    // camera can still be reached.
    setNextLayerEvent(sheet, [] { return ParasolPug20::create(); });
    setNextLayerEvent(ukiwa, [] { return ParasolUkiwa20::create(); });
    setNextLayerEvent(box, [] { return CoolerBoxRed20::create(); });
    endCloseUp();
    return true;
}

void Parasol20::loadLayer() {
    pug->setVisible(!ProgressManager::isUsed(ItemIds::TENNIS_BALL));
    camera->setVisible(!ProgressManager::isGot(ItemIds::CAMERA));
}
