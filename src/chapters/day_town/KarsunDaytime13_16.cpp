#include "chapters/day_town/KarsunDaytime13_16.h"

#include "engine/base/Create.h"

KarsunDaytime13_16* KarsunDaytime13_16::create() { return engine::finishCreate(new KarsunDaytime13_16()); }

bool KarsunDaytime13_16::init() {
    if (!ObjectLayer::init(engine::Rect(0, 0, 2560, 736))) return false;
    if (!loadViews(LAYER_NAME, {"front", "right", "back", "left"}, true)) return false;
    loadLayer();
    return true;
}
