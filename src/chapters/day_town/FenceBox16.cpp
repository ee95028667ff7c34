#include "chapters/day_town/FenceBox16.h"

#include "chapters/day_town/FenceBoxInput16.h"
#include "engine/base/Create.h"
#include "framework/LayerDress.h"

FenceBox16::FenceBox16()
    : LockedCloseUp({.layerName = LAYER_NAME,
                     .item = KEY,
                     .lockCondition = LOCK_SOLVED,
                     .openedCondition = OPENED,
                     .openDelay = OPEN_DELAY,
                     .createLock = [] { return FenceBoxInput16::create(); },
                     .dropOpenTexture = true}) {}

FenceBox16::~FenceBox16() {
    if (openWidget) LayerDress::forgetTexture(openWidget->getChildByName("obj"));
}

FenceBox16* FenceBox16::create() { return engine::finishCreate(new FenceBox16()); }
