/*
 * Sets up a locked container by handing the base class its conditions, its item and a factory for
 * the lock layer. What it adds are two background pictures that follow the progress of other
 * puzzles.
 */
#include "chapters/day_town/CoolerBox14.h"

#include "chapters/day_town/CoolerBoxInput14.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "engine/base/Create.h"

CoolerBox14::CoolerBox14()
    : LockedCloseUp({.layerName = LAYER_NAME,
                     .item = ItemIds::TOMATO,
                     .lockCondition = ConditionIds::DAY_COOLER_BOX_LOCK_SOLVED,
                     .openedCondition = ConditionIds::DAY_COOLER_BOX_OPENED,
                     .openDelay = OPEN_DELAY,
                     .createLock = [] { return CoolerBoxInput14::create(); }}) {}

CoolerBox14* CoolerBox14::create() { return engine::finishCreate(new CoolerBox14()); }

bool CoolerBox14::init() {
    if (!beginContainer()) return false;
    if (!requireWidgets({{up, "up"}, {openCardboard, "open_cardboard"}})) return false;
    // A new instance starts with the box shut.
    openWidget->setVisible(false);
    endCloseUp();
    return true;
}

void CoolerBox14::loadLayer() {
    // The base redraws the box itself; the foot below stays raised until the tomato is used, and
    // the cardboard opens once the cutter is used.
    LockedCloseUp::loadLayer();
    up->setVisible(!ProgressManager::isUsed(ItemIds::TOMATO));
    openCardboard->setVisible(ProgressManager::isUsed(ItemIds::DAY_CUTTER));
}
