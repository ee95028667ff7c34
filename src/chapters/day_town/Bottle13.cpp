/*
 * Lets the corkscrew be used once on a bottle. The item's used flag decides on each load whether
 * the cork is drawn, canMix() accepts only the selected corkscrew over the touch area, and mix()
 * spends the item before it plays the change of pictures.
 */
#include "chapters/day_town/Bottle13.h"

#include "data/ItemIds.h"
#include "data/ItemManager.h"
#include "data/ProgressManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "framework/GameManager.h"
#include "framework/SoundManager.h"

Bottle13* Bottle13::create() { return engine::finishCreate(new Bottle13()); }

bool Bottle13::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{touch, "touch"}, {cork, "cork"}, {action, "action"}})) return false;
    setMixTapEvent(touch);
    endCloseUp();
    return true;
}

void Bottle13::loadLayer() { cork->setVisible(!ProgressManager::isUsed(ItemIds::DAY_CORKSCREW)); }

bool Bottle13::canMix() {
    return ItemManager::getInstance()->getCurrentItemType() == ItemIds::DAY_CORKSCREW && isFingerOnTarget(touch);
}

void Bottle13::mix() {
    // The member flag stops a second call on this instance; the used flag also covers a bottle
    // opened again later, where the member starts out false.
    if (uncorking || ProgressManager::isUsed(ItemIds::DAY_CORKSCREW)) return;
    uncorking = true;
    auto* game = GameManager::getInstance();
    game->beginIgnoringInteractionEvents(UNCORK_BLOCK);
    game->hiddenButtons(UNCORK_BLOCK);
    ItemManager::getInstance()->removeItem(ItemIds::DAY_CORKSCREW);
    engine::ui::Widget* screw = action;
    engine::ui::Widget* stopper = cork;
    // The screw fades in for 1 s and holds for 1 s, so screw and cork vanish together at 2 s, just
    // as the UNCORK_BLOCK of 2 s runs out.
    action->runAction(engine::Sequence::create(engine::FadeIn::create(1.0f), engine::DelayTime::create(1.0f),
                                               engine::CallFunc::create([screw, stopper] {
                                                   screw->setVisible(false);
                                                   stopper->setVisible(false);
                                                   SoundManager::getInstance()->soundEffect(
                                                       SoundManager::fileName::CORK, 1.0f);
                                               })));
}
