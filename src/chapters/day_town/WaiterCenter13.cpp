/*
 * Serves a covered dish that a tap uncovers. loadLayer touches only the woman, so a redraw does
 * not put the cover back.
 */
#include "chapters/day_town/WaiterCenter13.h"

#include "data/ItemIds.h"
#include "data/ProgressManager.h"
#include "engine/base/Create.h"
#include "framework/SoundManager.h"

WaiterCenter13* WaiterCenter13::create() { return engine::finishCreate(new WaiterCenter13()); }

bool WaiterCenter13::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{touch, "touch"}, {cover, "close"}, {steak, "steak"}, {woman, "woman"}})) return false;
    WaiterCenter13* self = this;
    setWidgetEvent(touch, [self] { self->lift(); });
    setItemEvent(ItemIds::STEAK, steak);
    endCloseUp();
    return true;
}

void WaiterCenter13::loadLayer() { woman->setVisible(!ProgressManager::isUsed(ItemIds::DAY_CORKSCREW)); }

void WaiterCenter13::lift() {
    // Once the cover is off, further calls do nothing.
    if (!touch->isVisible()) return;
    touch->setVisible(false);
    cover->setVisible(false);
    // Tests got, not used: a steak that was taken but is still carried must not reappear on the
    // dish.
    steak->setVisible(!ProgressManager::isGot(ItemIds::STEAK));
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::BTN_CUTE, 0.2f);
}
