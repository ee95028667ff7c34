/*
 * Trades the gas cylinder for the fire extinguisher: canMix accepts the drop, and mix fades the
 * cylinder's picture in and swaps the items after a hold. The picture's opacity then tells the
 * destructor whether to play the dive.
 */
#include "chapters/evening_hotel/Diver28.h"

#include "data/ItemIds.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "framework/GameManager.h"
#include "framework/LayerDress.h"
#include "framework/SoundManager.h"

Diver28* Diver28::create() { return engine::finishCreate(new Diver28()); }

// The picture is null if init failed before finding it, and below 255 while still fading; neither
// plays the sound.
Diver28::~Diver28() {
    // The cylinder fully handed over: he dives as the player leaves.
    if (bonbe && bonbe->getOpacity() == 255)
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::DIVING_WATER, 1.0f);
    LayerDress::forgetTextures({bonbe});
}

bool Diver28::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{touch, "touch"}, {bonbe, "bonbe"}})) return false;
    setMixTapEvent(touch);
    endCloseUp();
    return true;
}

bool Diver28::canMix() {
    return !given && ItemManager::getInstance()->getCurrentItemType() == ItemIds::GAS_CYLINDER &&
           isFingerOnTarget(touch);
}

void Diver28::mix() {
    if (given) return;
    given = true;
    GameManager* game = GameManager::getInstance();
    // The swap comes at 2.0 s, fade 1.0 plus hold 1.0, so input stays off 0.2 s beyond it.
    game->beginIgnoringInteractionEvents(BLOCK);
    game->hiddenButtons(BLOCK);
    bonbe->runAction(engine::Sequence::create(engine::FadeIn::create(BONBE_FADE), engine::DelayTime::create(BONBE_HOLD),
                                              engine::CallFunc::create([] {
                                                  // The swap works through the item manager alone, so
                                                  // the callback captures nothing of the layer.
                                                  ItemManager* items = ItemManager::getInstance();
                                                  items->removeItem(ItemIds::GAS_CYLINDER);
                                                  items->addItem(ItemIds::FIRE_EXTINGUISHER);
                                              })));
}
