/*
 * Pours the milk into a coffee once. Each load sets the four milk pictures from the item's used
 * flag, and mix() spends the milk and fades the same pictures in, so a cup opened again shows the
 * end state without the animation.
 */
#include "chapters/day_town/CounterCoffie13.h"

#include "chapters/day_town/Restaurant13.h"
#include "data/ItemIds.h"
#include "data/ItemManager.h"
#include "data/ProgressManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "framework/GameManager.h"
#include "framework/LayerDress.h"
#include "framework/SoundManager.h"

CounterCoffie13* CounterCoffie13::create() { return engine::finishCreate(new CounterCoffie13()); }

CounterCoffie13::~CounterCoffie13() {
    // The waiter's child "obj" has a texture of its own, so it is named separately.
    LayerDress::forgetChildTexture(waiter, "obj");
    LayerDress::forgetTexture(waiter);
}

bool CounterCoffie13::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{touch, "touch"},
                         {waiter, "waiter"},
                         {milk[0], "obj_1"},
                         {milk[1], "obj_2"},
                         {milk[2], "obj_3"},
                         {milk[3], "obj_4"}}))
        return false;
    setMixTapEvent(touch);
    endCloseUp();
    return true;
}

void CounterCoffie13::loadLayer() {
    const bool in = ProgressManager::isUsed(ItemIds::MILK);
    for (engine::ui::Widget* picture : milk) picture->setOpacity(in ? 255 : 0);
    waiter->setVisible(Restaurant13::waiterAtCounter());
}

bool CounterCoffie13::canMix() {
    return ItemManager::getInstance()->getCurrentItemType() == ItemIds::MILK && isFingerOnTarget(touch);
}

void CounterCoffie13::mix() {
    // The used flag also covers a cup opened again after the pour, where the member flag is false
    // once more.
    if (poured || ProgressManager::isUsed(ItemIds::MILK)) return;
    poured = true;
    ItemManager::getInstance()->removeItem(ItemIds::MILK);
    auto* game = GameManager::getInstance();
    game->beginIgnoringInteractionEvents(POUR);
    game->hiddenButtons(POUR);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::TEA_SHORT, 1.0f);
    // All four pictures fade side by side over the same 1 s that input is blocked, so the milk is
    // fully in when control returns.
    for (engine::ui::Widget* picture : milk) picture->runAction(engine::FadeIn::create(POUR));
}
