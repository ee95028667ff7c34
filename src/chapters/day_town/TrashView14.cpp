/*
 * Joins two things in one view: a locked bin, run by LockedCloseUp, and a cardboard box with its
 * own close-up. The constructor describes the bin; init adds the box's widgets and its way to
 * Cardboard14.
 */
#include "chapters/day_town/TrashView14.h"

#include "chapters/day_town/Cardboard14.h"
#include "chapters/day_town/TrashInput14.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "engine/base/Create.h"

TrashView14::TrashView14()
    : LockedCloseUp({.layerName = LAYER_NAME,
                     .item = ItemIds::SADDLE,
                     .lockCondition = ConditionIds::DAY_TRASH_LOCK_SOLVED,
                     .openedCondition = ConditionIds::DAY_TRASH_OPENED,
                     .openDelay = OPEN_DELAY,
                     .createLock = [] { return TrashInput14::create(); }}) {}

TrashView14* TrashView14::create() { return engine::finishCreate(new TrashView14()); }

bool TrashView14::init() {
    if (!beginContainer()) return false;
    if (!requireWidgets({{cardboard, "cardboard"}, {openCardboard, "open_cardboard"}})) return false;
    setNextLayerEvent(cardboard, [] { return Cardboard14::create(); });
    endCloseUp();
    return true;
}

void TrashView14::loadLayer() {
    // The override replaces the base version, so it must be called here or the bin would miss its
    // own redraw.
    LockedCloseUp::loadLayer();
    openCardboard->setVisible(ProgressManager::isUsed(ItemIds::DAY_CUTTER));
}
