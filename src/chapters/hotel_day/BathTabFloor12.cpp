#include "chapters/hotel_day/BathTabFloor12.h"

#include "data/ItemIds.h"
#include "data/ItemManager.h"
#include "data/ProgressManager.h"
#include "engine/base/Create.h"

BathTabFloor12* BathTabFloor12::create() { return engine::finishCreate(new BathTabFloor12()); }

bool BathTabFloor12::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    item = frontWidget("item");
    if (!item) return false;
    setItemEvent(ItemIds::TOOTHPASTE, item);
    endCloseUp();
    scheduleUpdate();
    return true;
}

void BathTabFloor12::update(float) {
    if (item->getOpacity() == 255 && item->isVisible()) return;
    if (ProgressManager::isUsed(ItemIds::GOGGLES)) return;
    // Only once the tooth paste is saved as got: until then the goggles stay in the bar.
    if (!ProgressManager::isGot(ItemIds::TOOTHPASTE)) return;
    ItemManager::getInstance()->removeItem(ItemIds::GOGGLES);
    unscheduleUpdate();
}
