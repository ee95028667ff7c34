/*
 * Sets up LockedCloseUp for the bag; the base class runs the lock, the opening and the pick-up,
 * while this class only looks after one more picture.
 */
#include "chapters/beach/CameraManBag19.h"

#include "chapters/beach/CameraManBagInput19.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "engine/base/Create.h"
#include "framework/LayerDress.h"

CameraManBag19::CameraManBag19()
    : LockedCloseUp({.layerName = LAYER_NAME,
                     .item = ItemIds::BEACH_FISHING_ROD_TIP,
                     .lockCondition = ConditionIds::CAMERA_MAN_BAG_LOCK_SOLVED,
                     .openedCondition = ConditionIds::CAMERA_MAN_BAG_OPENED,
                     .openDelay = OPEN_DELAY,
                     .createLock = [] { return CameraManBagInput19::create(); },
                     .dropOpenTexture = true}) {}

// Goes with dropOpenTexture above: that option concerns the base class's open picture, and openObj
// is released here.
CameraManBag19::~CameraManBag19() { LayerDress::forgetTexture(openObj); }

CameraManBag19* CameraManBag19::create() { return engine::finishCreate(new CameraManBag19()); }

bool CameraManBag19::init() {
    // The container is set up before this class looks up its own widget.
    if (!beginContainer()) return false;
    if (!requireWidgets({{openObj, "open/obj"}})) return false;
    endCloseUp();
    return true;
}
