#include "chapters/night_town/KarsunNight1_4.h"

#include "engine/base/Create.h"

KarsunNight1_4* KarsunNight1_4::create() { return engine::finishCreate(new KarsunNight1_4()); }

bool KarsunNight1_4::init() {
    if (!ObjectLayer::init(engine::Rect(0, 0, 2560, 736))) return false;
    if (!loadViews(LAYER_NAME, {"front", "right", "back", "left"}, true)) return false;
    loadLayer();
    return true;
}
