/*
 * Shows the number with the pug before it, borrowing the bark from Pug2::bindBark and passing
 * itself as the layer that times it.
 */
#include "chapters/night_town/PugNumber2.h"

#include "chapters/night_town/Pug2.h"
#include "data/ItemIds.h"
#include "data/ProgressManager.h"
#include "engine/base/Create.h"

PugNumber2* PugNumber2::create() { return engine::finishCreate(new PugNumber2()); }

bool PugNumber2::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    engine::ui::Widget* touch = nullptr;
    if (!requireWidgets({{pug, "pug"}, {touch, "touch"}})) return false;
    Pug2::bindBark(this, touch);
    endCloseUp();
    return true;
}

void PugNumber2::loadLayer() {
    // Only the pug's picture depends on the chicken.
    pug->setVisible(!ProgressManager::isUsed(ItemIds::FRIED_CHICKEN));
}
