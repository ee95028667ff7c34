/*
 * Describes the bin to the locked close-up base and adds the hand, the box and the net, which
 * don't depend on the lock. The base's redraw runs first, then this class sets its own widgets
 * from item progress.
 */
#include "chapters/night_town/Trash2.h"

#include "chapters/night_town/TrashInput2.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "data/ProgressManager.h"
#include "engine/base/Create.h"
#include "framework/LayerDress.h"

// The lock is given as a function, not a ready layer, so a new TrashInput2 is made on each call.
Trash2::Trash2()
    : LockedCloseUp({.layerName = LAYER_NAME,
                     .item = ItemIds::CUTTER_BLADE,
                     .lockCondition = ConditionIds::TRASH_LOCK_SOLVED,
                     .openedCondition = ConditionIds::TRASH_OPENED,
                     .openDelay = OPEN_DELAY,
                     .createLock = [] { return TrashInput2::create(); }}) {}

Trash2* Trash2::create() { return engine::finishCreate(new Trash2()); }

Trash2::~Trash2() { LayerDress::forgetTextures({hand, net}); }

bool Trash2::init() {
    if (!beginContainer()) return false;
    if (!requireWidgets({{hand, "hand"}, {cardboardClose, "cardboard_close"}, {cardboardOpen, "cardboard_open"},
                         {net, "net"}}))
        return false;
    setItemEvent(ItemIds::MAGIC_HAND, hand);
    endCloseUp();
    return true;
}

void Trash2::loadLayer() {
    LockedCloseUp::loadLayer();
    const bool netUsed = ProgressManager::isUsed(ItemIds::NET);
    net->setVisible(netUsed);
    cardboardClose->setVisible(netUsed);
    // The closed box appears together with the net and stays visible after the cutter is used; the
    // open one is then shown as well.
    cardboardOpen->setVisible(ProgressManager::isUsed(ItemIds::CUTTER));
}
