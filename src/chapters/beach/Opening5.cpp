#include "chapters/beach/Opening5.h"

#include "engine/base/Create.h"

Opening5* Opening5::create() { return engine::finishCreate(new Opening5()); }

bool Opening5::init() {
    if (!ObjectLayer::init(engine::Rect(0, 0, 640, 736))) return false;
    if (!loadViews(LAYER_NAME, {"front"}, false)) return false;
    loadLayer();
    return true;
}
