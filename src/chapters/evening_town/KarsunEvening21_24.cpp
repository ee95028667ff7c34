#include "chapters/evening_town/KarsunEvening21_24.h"

#include "engine/base/Create.h"

KarsunEvening21_24* KarsunEvening21_24::create() { return engine::finishCreate(new KarsunEvening21_24()); }

bool KarsunEvening21_24::init() {
    if (!ObjectLayer::init(engine::Rect(0, 0, 2560, 736))) return false;
    if (!loadViews(LAYER_NAME, {"front", "right", "back", "left"}, true)) return false;
    loadLayer();
    return true;
}
