#include "chapters/beach/BoatBox18.h"

#include "chapters/beach/BoatBoxInput18.h"
#include "engine/base/Create.h"
#include "framework/LayerDress.h"

BoatBox18::BoatBox18()
    : LockedCloseUp({.layerName = LAYER_NAME,
                     .item = KEY,
                     .lockCondition = LOCK_SOLVED,
                     .openedCondition = OPENED,
                     .openDelay = OPEN_DELAY,
                     .createLock = [] { return BoatBoxInput18::create(); }}) {}

BoatBox18* BoatBox18::create() { return engine::finishCreate(new BoatBox18()); }

BoatBox18::~BoatBox18() { LayerDress::forgetTexture(man); }

bool BoatBox18::init() {
    if (!beginContainer()) return false;
    if (!requireWidgets({{man, "man"}})) return false;
    endCloseUp();
    return true;
}

void BoatBox18::loadLayer() {
    LockedCloseUp::loadLayer();
    man->setVisible(!ProgressManager::isUsed(HOTEL_SCISSORS));
}
