#include "chapters/hotel_night/Opening2.h"

#include "engine/base/Create.h"

Opening2* Opening2::create() { return engine::finishCreate(new Opening2()); }

bool Opening2::init() {
    if (!ObjectLayer::init(engine::Rect(0, 0, 640, 736))) return false;
    if (!loadViews(LAYER_NAME, {"front"}, false)) return false;
    loadLayer();
    return true;
}
