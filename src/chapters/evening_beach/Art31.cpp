/*
 * Binds the brush widget in init, which has to succeed before loadLayer runs, because loadLayer
 * uses the pointer without testing it.
 */
#include "chapters/evening_beach/Art31.h"

#include "data/ItemIds.h"
#include "engine/base/Create.h"

Art31* Art31::create() { return engine::finishCreate(new Art31()); }

bool Art31::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{brush, "brush"}})) return false;
    endCloseUp();
    return true;
}

void Art31::loadLayer() { brush->setVisible(ProgressManager::isUsed(ItemIds::BRUSH_BROKEN)); }
