#include "chapters/night_town/Cow3.h"

#include "data/ProgressManager.h"
#include "engine/base/Create.h"

Cow3* Cow3::create() { return engine::finishCreate(new Cow3()); }

bool Cow3::init() { return initCloseUp(LAYER_NAME); }

void Cow3::loadLayer() {
    constexpr int COW_GONE = 2096;
    constexpr int RED_BRUSH = 1003;
    if (ProgressManager::isUsed(RED_BRUSH) && !ProgressManager::isComplete(COW_GONE))
        ProgressManager::getInstance()->complateCondition(COW_GONE);
}
