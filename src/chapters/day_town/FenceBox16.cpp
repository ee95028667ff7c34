#include "chapters/day_town/FenceBox16.h"

#include "chapters/day_town/FenceBoxInput16.h"
#include "engine/base/Create.h"
#include "framework/LayerDress.h"

FenceBox16::FenceBox16()
    : LockedCloseUp({LAYER_NAME, KEY, LOCK_SOLVED, OPENED, OPEN_DELAY, [] { return FenceBoxInput16::create(); }, true}) {}

FenceBox16::~FenceBox16() {
    if (openWidget) LayerDress::forgetTexture(openWidget->getChildByName("obj"));
}

FenceBox16* FenceBox16::create() { return engine::finishCreate(new FenceBox16()); }
