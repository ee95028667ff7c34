/*
 * Trades the banana for the flower and draws the street behind from progress. loadLayer() derives
 * the pictures from used or got items and conditions; canMix() admits a held banana over the touch
 * area, and mix() plays the exchange, changing the items at its end.
 */
#include "chapters/evening_town/Monkey21.h"

#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "data/ItemManager.h"
#include "data/ProgressManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "framework/GameManager.h"
#include "framework/SoundManager.h"

Monkey21* Monkey21::create() { return engine::finishCreate(new Monkey21()); }

bool Monkey21::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{banana, "banana"},
                         {touchWidget, "touch"},
                         {peel, "peel"},
                         {bike, "bike"},
                         {girl_left, "girl_left"},
                         {flower_floor, "flower_floor"},
                         {flower_hand, "flower_hand"},
                         {man_center, "man_center"},
                         {mark, "mark"},
                         {woman_center, "woman_center"},
                         {woman_right, "woman_right"}}))
        return false;
    setItemEvent(ItemIds::BANANA_PEEL, peel);
    setMixTapEvent(touchWidget);
    endCloseUp();
    return true;
}

void Monkey21::loadLayer() {
    using P = ProgressManager;
    const bool brushUsed = P::isUsed(ItemIds::EVENING_RED_BRUSH);
    // The peel lies there between two events: the banana has been used and the peel is not yet
    // got.
    peel->setVisible(!P::isGot(ItemIds::BANANA_PEEL) && P::isUsed(ItemIds::EVENING_BANANA));
    bike->setVisible(!brushUsed);
    girl_left->setVisible(P::isComplete(ConditionIds::DISH_LAID));
    flower_floor->setVisible(brushUsed && !P::isGot(ItemIds::BIKE_FLOWER));
    flower_hand->setVisible(!P::isUsed(ItemIds::EVENING_BANANA));
    man_center->setVisible(!P::isComplete(ConditionIds::CENTRE_MAN_FELL));
    mark->setVisible(brushUsed);
    // This woman and woman_right read the same condition with opposite sense, so exactly one of
    // them shows.
    woman_center->setVisible(!P::isComplete(ConditionIds::RIGHT_TABLE_BELL_RUNG));
    woman_right->setVisible(P::isComplete(ConditionIds::RIGHT_TABLE_BELL_RUNG));
}

bool Monkey21::canMix() {
    return ItemManager::getInstance()->getCurrentItemType() == ItemIds::EVENING_BANANA && isFingerOnTarget(touchWidget);
}

void Monkey21::mix() {
    // trading is not cleared again, so one instance trades once; the isUsed() test covers a later
    // instance, whose trading starts false.
    if (trading || ProgressManager::isUsed(ItemIds::EVENING_BANANA)) return;
    trading = true;
    auto* game = GameManager::getInstance();
    // The block of 2.2 s outlasts the 1 s fade and 1 s hold, so the exchange of items at 2.0 s
    // happens while input and buttons are still held.
    game->beginIgnoringInteractionEvents(TRADE_BLOCK);
    game->hiddenButtons(TRADE_BLOCK);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::MONKEY, 1.0f, SOUND_DELAY);
    banana->runAction(engine::FadeIn::create(FADE));
    flower_hand->runAction(engine::Sequence::create(engine::FadeOut::create(FADE), engine::DelayTime::create(HOLD),
                                                    engine::CallFunc::create([] {
                                                        ItemManager::getInstance()->removeItem(ItemIds::EVENING_BANANA);
                                                        ItemManager::getInstance()->addItem(ItemIds::FLOWER);
                                                    })));
}
