#include "chapters/day_town/Monkey13.h"

#include "data/ItemIds.h"
#include "data/ItemManager.h"
#include "data/ProgressManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "framework/GameManager.h"
#include "framework/SoundManager.h"

Monkey13* Monkey13::create() { return engine::finishCreate(new Monkey13()); }

bool Monkey13::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{touch, "touch"}, {banana, "banana"}})) return false;
    setMixTapEvent(touch);
    endCloseUp();
    return true;
}

void Monkey13::loadLayer() { banana->setOpacity(ProgressManager::isUsed(ItemIds::BANANA) ? 255 : 0); }

bool Monkey13::canMix() {
    return ItemManager::getInstance()->getCurrentItemType() == ItemIds::BANANA && isFingerOnTarget(touch);
}

void Monkey13::mix() {
    if (feeding || ProgressManager::isUsed(ItemIds::BANANA)) return;
    feeding = true;
    auto* game = GameManager::getInstance();
    game->beginIgnoringInteractionEvents(FEED_BLOCK);
    game->hiddenButtons(FEED_BLOCK);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::MONKEY, 1.0f, 1.0f);
    banana->runAction(engine::Sequence::create(engine::FadeIn::create(1.0f), engine::DelayTime::create(1.0f),
                                               engine::CallFunc::create([] {
                                                   ItemManager::getInstance()->removeItem(ItemIds::BANANA);
                                                   ItemManager::getInstance()->addItem(ItemIds::DAY_CUTTER_HANDLE);
                                               })));
}
