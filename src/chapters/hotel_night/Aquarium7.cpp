/*
 * Lets the selected fishing net be used on the touch spot to catch the phone. canMix checks the
 * selection and the finger, mix plays the net's animation, and the items change hands only in the
 * callback at its end. loadLayer keeps the phone hidden once it has been got.
 */
#include "chapters/hotel_night/Aquarium7.h"

#include "data/ItemIds.h"
#include "data/ItemManager.h"
#include "data/ProgressManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "framework/GameManager.h"
#include "framework/SoundManager.h"

Aquarium7* Aquarium7::create() { return engine::finishCreate(new Aquarium7()); }

bool Aquarium7::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{touch, "touch"}, {action, "action"}, {phone, "phone"}})) return false;
    setMixTapEvent(touch);
    endCloseUp();
    return true;
}

void Aquarium7::loadLayer() { phone->setVisible(!ProgressManager::isGot(ItemIds::SMART_PHONE)); }

bool Aquarium7::canMix() {
    return ItemManager::getInstance()->getCurrentItemType() == ItemIds::FISH_NET && isFingerOnTarget(touch);
}

void Aquarium7::mix() {
    // The flag covers the time before the catch, the used check the time after it, including a
    // close-up opened anew.
    if (fishing || ProgressManager::isUsed(ItemIds::FISH_NET)) return;
    fishing = true;
    auto* game = GameManager::getInstance();
    // The block spans the whole scene: 1 s fade-in, 1 s hold and 0.2 s for the closing fades make
    // 2.2 s.
    game->beginIgnoringInteractionEvents(FISH_BLOCK);
    game->hiddenButtons(FISH_BLOCK);
    Aquarium7* self = this;
    action->runAction(engine::Sequence::create(
        engine::FadeIn::create(NET_FADE_IN), engine::DelayTime::create(NET_HOLD), engine::CallFunc::create([self] {
            // Net and phone fade out together while the net is exchanged for the phone in the item
            // bar.
            self->action->runAction(engine::FadeOut::create(CATCH_FADE));
            self->phone->runAction(engine::FadeOut::create(CATCH_FADE));
            SoundManager::getInstance()->soundEffect(SoundManager::fileName::FISHING_FINISH, 1.0f);
            auto* items = ItemManager::getInstance();
            items->removeItem(ItemIds::FISH_NET);
            items->addItem(ItemIds::SMART_PHONE);
        })));
}
