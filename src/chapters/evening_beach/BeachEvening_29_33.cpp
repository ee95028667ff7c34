#include "chapters/evening_beach/BeachEvening_29_33.h"

#include "engine/base/Create.h"

BeachEvening_29_33* BeachEvening_29_33::create() { return engine::finishCreate(new BeachEvening_29_33()); }

bool BeachEvening_29_33::init() {
    if (!ObjectLayer::init(engine::Rect(0, 0, 2560, 736))) return false;
    if (!loadViews(LAYER_NAME, {"front", "right", "back", "left"}, true)) return false;
    loadLayer();
    return true;
}
