/*
 * Opens the shut box in one of two ways: mix plays the key's turning and ends in open, while a key
 * used on an earlier visit goes straight to open. The turning flag and the key's used record
 * decide between them, and open asks whether the ring has been taken.
 */
#include "chapters/beach/HeartBox20.h"

#include "data/ItemIds.h"
#include "data/ProgressManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "framework/GameManager.h"
#include "framework/SoundManager.h"

HeartBox20* HeartBox20::create() { return engine::finishCreate(new HeartBox20()); }

bool HeartBox20::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{item, "item"}, {openWidget, "open"}, {touch, "touch"}, {turn1, "1"}, {turn2, "2"}}))
        return false;
    setItemEvent(ItemIds::RING, item);
    // Never visible while the box is shut.
    item->setVisible(false);
    HeartBox20* self = this;
    setWidgetEvent(touch, [self] { self->tapBox(); });
    endCloseUp();
    return true;
}

// The key counts as used as soon as mix removes it, 6 s before the box opens, so without the
// turning test a tap handled in between would open it early.
void HeartBox20::tapBox() {
    if (canMix()) {
        mix();
    } else if (!turning && ProgressManager::isUsed(ItemIds::HEART_BOX_KEY)) {
        open();
    }
}

bool HeartBox20::canMix() {
    return !turning && ItemManager::getInstance()->getCurrentItemType() == ItemIds::HEART_BOX_KEY &&
           isFingerOnTarget(touch);
}

void HeartBox20::mix() {
    if (turning) return;
    turning = true;
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::DOOR_OPEN_LIGHT, DOOR_VOLUME, DOOR_DELAY);
    GameManager* game = GameManager::getInstance();
    game->beginIgnoringInteractionEvents(BLOCK);
    game->hiddenButtons(BLOCK);
    ItemManager::getInstance()->removeItem(ItemIds::HEART_BOX_KEY);
    // The pictures cross-fade: the first is full from 1 s to 2 s and gone at 3 s, while the second
    // comes in from 2 s to 3 s and is gone at 5 s, one second before open.
    turn1->runAction(engine::Sequence::create(engine::FadeIn::create(1.0f), engine::DelayTime::create(1.0f),
                                              engine::FadeOut::create(1.0f)));
    turn2->runAction(engine::Sequence::create(engine::DelayTime::create(2.0f), engine::FadeIn::create(1.0f),
                                              engine::DelayTime::create(1.0f), engine::FadeOut::create(1.0f)));
    HeartBox20* self = this;
    after(OPEN_AFTER, [self] { self->open(); });
}

void HeartBox20::open() {
    touch->setVisible(false);
    openWidget->setVisible(true);
    // A box opened again after the ring was taken is shown empty.
    item->setVisible(!ProgressManager::isGot(ItemIds::RING));
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::DOOR_CLOSE_LIGHT, 1.0f);
}
