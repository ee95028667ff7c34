#include "chapters/night_town/Opening1.h"

#include "engine/base/Create.h"

Opening1* Opening1::create() { return engine::finishCreate(new Opening1()); }

bool Opening1::init() {
    if (!ObjectLayer::init(engine::Rect(0, 0, 640, 736))) return false;
    if (!loadViews(LAYER_NAME, {"front"}, false)) return false;
    loadLayer();
    return true;
}
