/*
 * Runs the payment as one timed chain: mix starts the coin's animation, its last step removes the
 * money and calls close, and close waits before popping the layer. The inserting flag guards the
 * whole run.
 */
#include "chapters/evening_town/VendingMachineCoin23.h"

#include "data/ItemIds.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "framework/FrameworkCommon.h"
#include "framework/GameManager.h"
#include "framework/GameScene.h"
#include "framework/SoundManager.h"

VendingMachineCoin23* VendingMachineCoin23::create() { return engine::finishCreate(new VendingMachineCoin23()); }

bool VendingMachineCoin23::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{touch, "touch"}, {coin, "coin"}})) return false;
    setMixTapEvent(touch);
    endCloseUp();
    return true;
}

bool VendingMachineCoin23::canMix() {
    return !inserting && ItemManager::getInstance()->getCurrentItemType() == ItemIds::EVENING_MONEY &&
           isFingerOnTarget(touch);
}

void VendingMachineCoin23::mix() {
    if (inserting) return;
    // Stays set for the rest of this layer's life, so one slot layer takes the money once.
    inserting = true;
    auto* game = GameManager::getInstance();
    game->beginIgnoringInteractionEvents(BLOCK_TIME);
    game->hiddenButtons(BLOCK_TIME);
    // The sound is delayed by 2 s to fall on the end of the shrink: 1 + 0.5 + 0.5.
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::INSERT_COIN, 1.0f, COIN_SOUND_DELAY);
    VendingMachineCoin23* self = this;
    coin->runAction(engine::Sequence::create(
        engine::FadeIn::create(COIN_FADE), engine::DelayTime::create(COIN_WAIT),
        engine::ScaleTo::create(COIN_SHRINK, COIN_SCALE), engine::DelayTime::create(COIN_WAIT),
        engine::CallFunc::create([self] {
            // Reached 2.5 s after the drop. From here on drinkWaits can turn true for the machine
            // and its pocket.
            ItemManager::getInstance()->removeItem(ItemIds::EVENING_MONEY);
            self->close();
        })));
}

void VendingMachineCoin23::close() {
    VendingMachineCoin23* self = this;
    after(CLOSE_DELAY, [self] {
        GameScene* game = FrameworkCommon::runningGameScene();
        // Another layer may have come on top during the delay, and removeObjectLayer is not told
        // which layer to take.
        if (!game || game->getCurrentObjectLayer() != self) return;
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::VENDING_MACHINE, 1.0f);
        game->removeObjectLayer();
    });
}
