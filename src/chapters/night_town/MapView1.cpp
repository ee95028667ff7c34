/*
 * Configures the shared locked close-up with this suitcase's item, lock and conditions, and leaves
 * the opening itself to that base class. The initial hidden state and the release of a texture are
 * handled here.
 */
#include "chapters/night_town/MapView1.h"

#include "chapters/night_town/SuitcaseYellowInput1.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "engine/base/Create.h"
#include "framework/LayerDress.h"

// createLock is a factory rather than a ready layer, so a new lock is made on each call.
MapView1::MapView1()
    : LockedCloseUp({.layerName = LAYER_NAME,
                     .item = ItemIds::KNIFE,
                     .lockCondition = ConditionIds::YELLOW_SUITCASE_LOCK_SOLVED,
                     .openedCondition = ConditionIds::YELLOW_SUITCASE_OPENED,
                     .openDelay = OPEN_DELAY,
                     .createLock = [] { return SuitcaseYellowInput1::create(); }}) {}

MapView1* MapView1::create() { return engine::finishCreate(new MapView1()); }

MapView1::~MapView1() { LayerDress::forgetTexture(front()); }

bool MapView1::init() {
    if (!beginContainer()) return false;
    openWidget->setVisible(false);
    endCloseUp();
    return true;
}
