#include "chapters/night_town/PugNumber2.h"

#include "chapters/night_town/Pug2.h"
#include "data/ProgressManager.h"
#include "engine/base/Create.h"

PugNumber2* PugNumber2::create() { return engine::finishCreate(new PugNumber2()); }

bool PugNumber2::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    pug = frontWidget("pug");
    if (auto* touch = frontWidget("touch")) Pug2::bindBark(this, touch);
    endCloseUp();
    return true;
}

void PugNumber2::loadLayer() {
    if (pug) pug->setVisible(!ProgressManager::isUsed(CHICKEN));
}
