/*
 * Opens a bag on a tap and offers the pump handle inside. Being open is kept only in the widgets
 * and never recorded, so a new instance starts shut.
 */
#include "chapters/day_town/BusBag15.h"

#include "data/ItemIds.h"
#include "data/ProgressManager.h"
#include "engine/base/Create.h"
#include "framework/SoundManager.h"

BusBag15* BusBag15::create() { return engine::finishCreate(new BusBag15()); }

bool BusBag15::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{item, "item"}, {openWidget, "open"}, {touchWidget, "touch"}})) return false;
    BusBag15* self = this;
    setWidgetEvent(touchWidget, [self] { self->open(); });
    setItemEvent(ItemIds::DAY_AIR_PUMP_HANDLE, item);
    // Stays hidden until open() runs, which shows it only if the handle has not been taken yet.
    item->setVisible(false);
    endCloseUp();
    return true;
}

void BusBag15::open() {
    touchWidget->setVisible(false);
    openWidget->setVisible(true);
    item->setVisible(!ProgressManager::isGot(ItemIds::DAY_AIR_PUMP_HANDLE));
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::DOOR_OPEN_LIGHT, 1.0f);
}
