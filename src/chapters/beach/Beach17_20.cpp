#include "chapters/beach/Beach17_20.h"

#include "engine/base/Create.h"

Beach17_20* Beach17_20::create() { return engine::finishCreate(new Beach17_20()); }

bool Beach17_20::init() {
    if (!ObjectLayer::init(engine::Rect(0, 0, 2560, 736))) return false;
    if (!loadViews(LAYER_NAME, {"front", "right", "back", "left"}, true)) return false;
    loadLayer();
    return true;
}
