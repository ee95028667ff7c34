/*
 * Runs a two-stage close-up on a single touch area, with the rabbit's opacity as the stage marker.
 * While it is 0 a tap lifts the lid; after that a tap offers the selected item through canMix and
 * mix. Progress flags let loadLayer rebuild either stage without the animation.
 */
#include "chapters/night_town/Manhole3.h"

#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "data/ProgressManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "framework/GameManager.h"
#include "framework/SoundManager.h"

Manhole3* Manhole3::create() { return engine::finishCreate(new Manhole3()); }

bool Manhole3::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{lid, "lid"}, {touch, "touch"}, {key, "key"}, {rabbit, "rabbit"}, {carrot, "carrot"}}))
        return false;
    Manhole3* self = this;
    setWidgetEvent(touch, [self] { self->tapManhole(); });
    endCloseUp();
    return true;
}

void Manhole3::tapManhole() {
    if (rabbit->getOpacity() != 0) {
        if (canMix()) mix();
        return;
    }
    // The rabbit stays at opacity 0 until the lid's 1.5 seconds are over, so the opacity test
    // above can't stop a second tap in that time; this flag does.
    if (lifting) return;
    lifting = true;
    engine::ui::Widget* out = rabbit;
    lid->runAction(engine::Sequence::create(engine::ScaleTo::create(LID_TIME, OPEN_LID_SCALE), engine::CallFunc::create([out] {
        out->setOpacity(255);
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::BTN_CUTE, 0.2f);
    })));
    GameManager::getInstance()->beginIgnoringInteractionEvents(LID_TIME);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::MANHOLE, 1.0f);
    // Recorded at the start of the lift, not at its end, so a close-up loaded again before the
    // rabbit shows has the lid open and the rabbit out.
    ProgressManager::getInstance()->complateCondition(ConditionIds::RABBIT_OUT);
}

bool Manhole3::canMix() {
    return !giving && ItemManager::getInstance()->getCurrentItemType() == ItemIds::CARROT && isFingerOnTarget(touch) &&
           rabbit->getOpacity() == 255;
}

void Manhole3::mix() {
    if (giving) return;
    // Needed because the carrot is removed only at the end of the sequence; until then the item
    // check in canMix could still pass.
    giving = true;
    GameManager* manager = GameManager::getInstance();
    // The carrot fades in for 1 second and waits 1 more, so the items change hands at 2 seconds,
    // inside the 2.2-second block.
    manager->beginIgnoringInteractionEvents(GIVE_BLOCK);
    manager->hiddenButtons(GIVE_BLOCK);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::GREATE, 1.0f);
    carrot->runAction(engine::Sequence::create(engine::FadeIn::create(1.0f), engine::DelayTime::create(1.0f),
                                               engine::CallFunc::create([] {
                                                   ItemManager* items = ItemManager::getInstance();
                                                   items->removeItem(ItemIds::CARROT);
                                                   items->addItem(ItemIds::NIGHT_PHONE_BOX_KEY);
                                               })));
}

void Manhole3::loadLayer() {
    const bool out = ProgressManager::isComplete(ConditionIds::RABBIT_OUT);
    key->setVisible(!ProgressManager::isUsed(ItemIds::NIGHT_PHONE_BOX_KEY));
    lid->setScale(out ? OPEN_LID_SCALE : 1.0f);
    carrot->setOpacity(ProgressManager::isUsed(ItemIds::CARROT) ? 255 : 0);
    rabbit->setOpacity(out ? 255 : 0);
}
