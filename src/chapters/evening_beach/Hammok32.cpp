/*
 * Turns a drop of the knife on the touch area into the cut that closes this view. init wires the
 * touch area to the mix events, canMix admits only the selected knife over that area, and mix
 * records the cut, blocks input and plays the flash. The end of the flash calls close, so the
 * progress is already recorded when the animation starts.
 */
#include "chapters/evening_beach/Hammok32.h"

#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "framework/GameManager.h"
#include "framework/SoundManager.h"

Hammok32* Hammok32::create() { return engine::finishCreate(new Hammok32()); }

bool Hammok32::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{touch, "touch"}, {action, "action"}})) return false;
    setMixTapEvent(touch);
    endCloseUp();
    return true;
}

bool Hammok32::canMix() {
    return ItemManager::getInstance()->getCurrentItemType() == ItemIds::EVENING_KNIFE && isFingerOnTarget(touch);
}

void Hammok32::mix() {
    // Cut once: a second drop before the block is up starts nothing more.
    if (ProgressManager::isComplete(ConditionIds::EVENING_HAMMOCK_CUT)) return;
    // The knife's other use, the elephant's net: whichever comes second uses the knife up.
    if (ProgressManager::isComplete(ConditionIds::ELEPHANT_NET_CUT))
        ItemManager::getInstance()->removeItem(ItemIds::EVENING_KNIFE);
    // Recorded before any animation starts, so the test at the top of mix already stops a second
    // call during the flash.
    ProgressManager::getInstance()->complateCondition(ConditionIds::EVENING_HAMMOCK_CUT);
    auto* game = GameManager::getInstance();
    game->beginIgnoringInteractionEvents(BLOCK);
    game->hiddenButtons(BLOCK);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::GREATE, 1.0f);
    Hammok32* self = this;
    // The fade takes 1 s and the hold 1 s, so close runs 2 s into the 17 s block and the rest
    // covers what follows.
    action->runAction(engine::Sequence::create(engine::FadeIn::create(ACTION_FADE),
                                               engine::DelayTime::create(ACTION_HOLD),
                                               engine::CallFunc::create([self] { self->close(); })));
}

void Hammok32::close() {
    // The callback captures nothing, so it does not depend on this close-up still existing. The
    // fall sounds 0.5 s after the knife.
    closeUnderFade(0.0f, [] {
        auto* sound = SoundManager::getInstance();
        sound->soundEffect(SoundManager::fileName::KNIFE, 1.0f);
        sound->soundEffect(SoundManager::fileName::DOWN_MAN, 1.0f, DOWN_DELAY);
    });
}
