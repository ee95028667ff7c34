#include "chapters/beach/CameraManBag19.h"

#include "chapters/beach/CameraManBagInput19.h"
#include "engine/base/Create.h"
#include "framework/LayerDress.h"

CameraManBag19::CameraManBag19()
    : LockedCloseUp({LAYER_NAME, ROD_TIP, LOCK_SOLVED, OPENED, OPEN_DELAY, [] { return CameraManBagInput19::create(); },
                     true}) {}

CameraManBag19::~CameraManBag19() { LayerDress::forgetTexture(openObj); }

CameraManBag19* CameraManBag19::create() { return engine::finishCreate(new CameraManBag19()); }

bool CameraManBag19::init() {
    if (!beginContainer()) return false;
    if (!requireWidgets({{openObj, "open/obj"}})) return false;
    endCloseUp();
    return true;
}
