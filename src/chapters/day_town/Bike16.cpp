/*
 * Configures the shared locked container for the bike's box and adds the sign beside it. The base
 * class is given the item, the two conditions and a factory for the lock; this class itself only
 * handles the sign and its painted mark.
 */
#include "chapters/day_town/Bike16.h"

#include "chapters/day_town/BikeInput16.h"
#include "chapters/day_town/BikeSign16.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "engine/base/Create.h"

Bike16::Bike16()
    : LockedCloseUp({.layerName = LAYER_NAME,
                     .item = ItemIds::DAY_CORKSCREW,
                     .lockCondition = ConditionIds::BIKE_BOX_LOCK_SOLVED,
                     .openedCondition = ConditionIds::BIKE_BOX_OPENED,
                     .openDelay = OPEN_DELAY,
                     .createLock = [] { return BikeInput16::create(); }}) {}

Bike16* Bike16::create() { return engine::finishCreate(new Bike16()); }

bool Bike16::init() {
    if (!beginContainer()) return false;
    if (!requireWidgets({{sign, "sign"}, {mark, "mark"}})) return false;
    setNextLayerEvent(sign, [] { return BikeSign16::create(); });
    endCloseUp();
    return true;
}

void Bike16::loadLayer() {
    LockedCloseUp::loadLayer();
    // Exactly one of the two shows: the plain sign before the brush is used, the mark after.
    const bool marked = ProgressManager::isUsed(ItemIds::DAY_RED_BRUSH);
    sign->setVisible(!marked);
    mark->setVisible(marked);
}
