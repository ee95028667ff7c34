/*
 * Plays a single timed key turn. init is split so that a derived class can call beginKeyhole, add
 * its own set-up and then finish with endCloseUp. canMix tests the selected item and the finger's
 * place, mix starts the pictures and the timer, and the timer ends in close.
 */
#include "framework/KeyholeCloseUp.h"

#include "engine/actions/Actions.h"
#include "framework/GameManager.h"
#include "framework/SoundManager.h"

bool KeyholeCloseUp::init() {
    if (!beginKeyhole()) return false;
    endCloseUp();
    return true;
}

bool KeyholeCloseUp::beginKeyhole() {
    if (!beginCloseUp(keyhole.layerName)) return false;
    // Fills the three pointers, so it has to precede the tap binding, which uses touchWidget.
    if (!requireWidgets({{touchWidget, "touch"}, {step1, "1"}, {step2, "2"}})) return false;
    setMixTapEvent(touchWidget);
    return true;
}

bool KeyholeCloseUp::canMix() {
    return ItemManager::getInstance()->getCurrentItemType() == keyhole.key && isFingerOnTarget(touchWidget);
}

void KeyholeCloseUp::mix() {
    // Never reset: one instance consumes one key.
    if (turning) return;
    turning = true;
    // The item turned is the one used up, whatever is selected by the time the turn ends.
    const ItemManager::ItemType turned = ItemManager::getInstance()->getCurrentItemType();
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::DOOR_OPEN_LIGHT, SOUND_VOLUME, SOUND_DELAY);
    auto* game = GameManager::getInstance();
    game->beginIgnoringInteractionEvents(keyhole.block);
    game->hiddenButtons(keyhole.block);
    ItemManager::getInstance()->removeItem(turned);
    step1->runAction(engine::Sequence::create(engine::FadeIn::create(STEP_FADE), engine::DelayTime::create(STEP_HOLD),
                                              engine::FadeOut::create(STEP_FADE)));
    // Picture 1 fades out from 2 s to 3 s while picture 2 fades in; picture 2 holds until 4 s and
    // is gone at 5 s, just as CLOSE_AT + CLOSE_DELAY pops the layer.
    step2->runAction(engine::Sequence::create(engine::DelayTime::create(SECOND_STEP_DELAY),
                                              engine::FadeIn::create(STEP_FADE), engine::DelayTime::create(STEP_HOLD),
                                              engine::FadeOut::create(STEP_FADE)));
    KeyholeCloseUp* self = this;
    after(CLOSE_AT, [self] { self->close(); });
}

void KeyholeCloseUp::close() { closeAfter(CLOSE_DELAY); }
