#include "chapters/beach/CameraManBag19.h"

#include "chapters/beach/CameraManBagInput19.h"
#include "engine/base/Create.h"
#include "framework/LayerDress.h"

CameraManBag19::CameraManBag19()
    : LockedCloseUp({.layerName = LAYER_NAME,
                     .item = ROD_TIP,
                     .lockCondition = LOCK_SOLVED,
                     .openedCondition = OPENED,
                     .openDelay = OPEN_DELAY,
                     .createLock = [] { return CameraManBagInput19::create(); },
                     .dropOpenTexture = true}) {}

CameraManBag19::~CameraManBag19() { LayerDress::forgetTexture(openObj); }

CameraManBag19* CameraManBag19::create() { return engine::finishCreate(new CameraManBag19()); }

bool CameraManBag19::init() {
    if (!beginContainer()) return false;
    if (!requireWidgets({{openObj, "open/obj"}})) return false;
    endCloseUp();
    return true;
}
