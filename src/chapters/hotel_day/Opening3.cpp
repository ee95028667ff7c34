#include "chapters/hotel_day/Opening3.h"

#include "engine/base/Create.h"

Opening3* Opening3::create() { return engine::finishCreate(new Opening3()); }

bool Opening3::init() {
    if (!ObjectLayer::init(engine::Rect(0, 0, 640, 736))) return false;
    if (!loadViews(LAYER_NAME, {"front"}, false)) return false;
    loadLayer();
    return true;
}
