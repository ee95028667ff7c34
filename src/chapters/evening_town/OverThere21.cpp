#include "chapters/evening_town/OverThere21.h"

#include "engine/base/Create.h"

OverThere21* OverThere21::create() { return engine::finishCreate(new OverThere21()); }

bool OverThere21::init() {
    if (!ObjectLayer::init(engine::Rect(0, 0, 640, 736))) return false;
    if (!loadViews(LAYER_NAME, {"front"}, false)) return false;
    loadLayer();
    return true;
}
