/*
 * Plays the key's turn as two cross-fading pictures, then closes the lock. canMix decides whether
 * the selected key may be used here, and mix spends it and starts the timed steps. The turning
 * flag links the two, and it is never cleared, so one layer allows one turn.
 */
#include "chapters/night_town/TelephoneBoxKey3.h"

#include "data/ItemIds.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "framework/GameManager.h"
#include "framework/SoundManager.h"

TelephoneBoxKey3* TelephoneBoxKey3::create() { return engine::finishCreate(new TelephoneBoxKey3()); }

bool TelephoneBoxKey3::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{touch, "touch"}})) return false;
    setMixTapEvent(touch);
    endCloseUp();
    return true;
}

// Needs the right item selected, the finger on the lock and no turn under way.
bool TelephoneBoxKey3::canMix() {
    return !turning && ItemManager::getInstance()->getCurrentItemType() == ItemIds::NIGHT_PHONE_BOX_KEY &&
           isFingerOnTarget(touch);
}

void TelephoneBoxKey3::mix() {
    if (turning) return;
    engine::ui::Widget* first = frontWidget("1");
    engine::ui::Widget* second = frontWidget("2");
    // Both pictures are checked before anything changes, so a missing one leaves the key unspent
    // and the flag clear.
    if (!first || !second) return;
    turning = true;
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::DOOR_OPEN_LIGHT, 0.5f, 2.5f);
    GameManager* manager = GameManager::getInstance();
    manager->beginIgnoringInteractionEvents(TURN_BLOCK);
    manager->hiddenButtons(TURN_BLOCK);
    // The key by its id: canMix held it selected, and a drop arrives after its flight.
    ItemManager::getInstance()->removeItem(ItemIds::NIGHT_PHONE_BOX_KEY);
    // The first picture fades in to 1 s, holds to 2 s and is gone at 3 s; the second waits 2 s, so
    // they cross between 2 and 3 s, and it fades out from 4 to 5 s.
    first->runAction(engine::Sequence::create(engine::FadeIn::create(1.0f), engine::DelayTime::create(1.0f),
                                              engine::FadeOut::create(1.0f)));
    second->runAction(engine::Sequence::create(engine::DelayTime::create(2.0f), engine::FadeIn::create(1.0f),
                                               engine::DelayTime::create(1.0f), engine::FadeOut::create(1.0f)));
    TelephoneBoxKey3* self = this;
    // Called at 4 s, close adds its own delay of 1 s, so the layer goes at about 5 s, as the
    // second picture ends and while input is still blocked until 6 s.
    after(CLOSE_AT, [self] { self->close(); });
}

void TelephoneBoxKey3::close() { closeAfter(CLOSE_DELAY); }
