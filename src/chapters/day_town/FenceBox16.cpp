/*
 * Supplies the fence box's data to LockedCloseUp, which does the opening; the lock condition is
 * the same id FenceBoxInput16 is built with.
 */
#include "chapters/day_town/FenceBox16.h"

#include "chapters/day_town/FenceBoxInput16.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "engine/base/Create.h"
#include "framework/LayerDress.h"

FenceBox16::FenceBox16()
    : LockedCloseUp({.layerName = LAYER_NAME,
                     .item = ItemIds::DAY_PHONE_BOX_KEY,
                     .lockCondition = ConditionIds::FENCE_BOX_LOCK_SOLVED,
                     .openedCondition = ConditionIds::FENCE_BOX_OPENED,
                     .openDelay = OPEN_DELAY,
                     .createLock = [] { return FenceBoxInput16::create(); },
                     .dropOpenTexture = true}) {}

FenceBox16::~FenceBox16() {
    // The close-up can be destroyed with openWidget still null, so it is tested before its child
    // is looked up.
    if (openWidget) LayerDress::forgetTexture(openWidget->getChildByName("obj"));
}

FenceBox16* FenceBox16::create() { return engine::finishCreate(new FenceBox16()); }
