/*
 * Runs a drawer that opens and closes freely once its lock has been passed. The constructor gives
 * the base class the item, the conditions and a factory for the lock. From then on the visibility
 * of openWidget serves as the open state: canOpen reads it, open and closeAll write it, and both
 * tap handlers branch on it.
 */
#include "chapters/hotel_night/TvBoardLeft5.h"

#include "chapters/hotel_night/TvBoardLeftInput5.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "engine/base/Create.h"
#include "framework/GameManager.h"
#include "framework/LayerDress.h"
#include "framework/SoundManager.h"

TvBoardLeft5::TvBoardLeft5()
    : LockedCloseUp({.layerName = LAYER_NAME,
                     .item = ItemIds::BATTERY_A,
                     .lockCondition = ConditionIds::TV_DRAWER_LOCK_SOLVED,
                     .openedCondition = ConditionIds::TV_DRAWER_OPENED,
                     .openDelay = OPEN_DELAY,
                     .createLock = [] { return TvBoardLeftInput5::create(); }}) {}

TvBoardLeft5* TvBoardLeft5::create() { return engine::finishCreate(new TvBoardLeft5()); }

TvBoardLeft5::~TvBoardLeft5() { LayerDress::forgetTexture(openWidget); }

bool TvBoardLeft5::init() {
    if (!beginContainer()) return false;
    TvBoardLeft5* self = this;
    setWidgetEvent(front(), [self] {
        if (!self->canOpen()) self->closeAll();
    });
    endCloseUp();
    return true;
}

void TvBoardLeft5::tapContainer() {
    // The open state is tested first, so a drawer that is already open closes whatever its
    // conditions say.
    if (!canOpen()) {
        closeAll();
    } else if (!ProgressManager::isComplete(ConditionIds::TV_DRAWER_OPENED)) {
        showNextLayer(container.createLock());
    } else {
        open();
    }
}

bool TvBoardLeft5::canOpen() const { return !openWidget->isVisible(); }

void TvBoardLeft5::open() {
    openWidget->setVisible(true);
    // Once the battery is got, reopening shows an empty drawer with nothing to tap.
    const bool takeable = !ProgressManager::isGot(ItemIds::BATTERY_A);
    item->setVisible(takeable);
    item->setTouchEnabled(takeable);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::DRAWER_OPEN, OPEN_VOLUME);
}

void TvBoardLeft5::closeAll() {
    // The 0.2 s block keeps a quick second tap from reopening the drawer at once.
    GameManager::getInstance()->beginIgnoringInteractionEvents(CLOSE_BLOCK);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::DOOR_CLOSE_LIGHT, 1.0f);
    openWidget->setVisible(false);
    item->setTouchEnabled(false);
    item->setVisible(false);
}
