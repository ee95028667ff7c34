#include "chapters/day_town/Opening4.h"

#include "engine/base/Create.h"

Opening4* Opening4::create() { return engine::finishCreate(new Opening4()); }

bool Opening4::init() {
    if (!ObjectLayer::init(engine::Rect(0, 0, 640, 736))) return false;
    if (!loadViews(LAYER_NAME, {"front"}, false)) return false;
    loadLayer();
    return true;
}
