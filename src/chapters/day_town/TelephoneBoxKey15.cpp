#include "chapters/day_town/TelephoneBoxKey15.h"

#include "data/ItemManager.h"
#include "data/ProgressManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "framework/GameManager.h"
#include "framework/SoundManager.h"

TelephoneBoxKey15* TelephoneBoxKey15::create() { return engine::finishCreate(new TelephoneBoxKey15()); }

bool TelephoneBoxKey15::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{touchWidget, "touch"}, {woman, "woman"}, {step1, "1"}, {step2, "2"}})) return false;
    setMixTapEvent(touchWidget);
    endCloseUp();
    return true;
}

void TelephoneBoxKey15::loadLayer() { woman->setVisible(ProgressManager::isComplete(BUS_LEFT)); }

bool TelephoneBoxKey15::canMix() {
    return ItemManager::getInstance()->getCurrentItemType() == PHONE_BOX_KEY && isFingerOnTarget(touchWidget);
}

void TelephoneBoxKey15::mix() {
    if (turning) return;
    turning = true;
    // The item turned is the one used up, whatever is selected by the time the turn ends.
    const ItemManager::ItemType turned = ItemManager::getInstance()->getCurrentItemType();
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::DOOR_OPEN_LIGHT, SOUND_VOLUME, SOUND_DELAY);
    auto* game = GameManager::getInstance();
    game->beginIgnoringInteractionEvents(TURN_BLOCK);
    game->hiddenButtons(TURN_BLOCK);
    ItemManager::getInstance()->removeItem(turned);
    step1->runAction(engine::Sequence::create(engine::FadeIn::create(STEP_FADE), engine::DelayTime::create(STEP_HOLD),
                                              engine::FadeOut::create(STEP_FADE)));
    step2->runAction(engine::Sequence::create(engine::DelayTime::create(SECOND_STEP_DELAY),
                                              engine::FadeIn::create(STEP_FADE), engine::DelayTime::create(STEP_HOLD),
                                              engine::FadeOut::create(STEP_FADE)));
    TelephoneBoxKey15* self = this;
    after(CLOSE_AT, [self] { self->close(); });
}

void TelephoneBoxKey15::close() { closeAfter(CLOSE_DELAY); }
