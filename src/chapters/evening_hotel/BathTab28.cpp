/*
 * Lets the rod fish in the tub: a drop accepted by canMix starts mix, which lowers the line and,
 * after a pause, calls land to swap the rod for the fish. The rod's used state also decides in
 * loadLayer whether the fish still floats.
 */
#include "chapters/evening_hotel/BathTab28.h"

#include "data/ItemIds.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "framework/GameManager.h"
#include "framework/SoundManager.h"

BathTab28* BathTab28::create() { return engine::finishCreate(new BathTab28()); }

bool BathTab28::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{touch, "touch"}, {line, "action"}, {floating, "floating"}})) return false;
    setMixTapEvent(touch);
    endCloseUp();
    return true;
}

void BathTab28::loadLayer() { floating->setVisible(!ProgressManager::isUsed(ItemIds::EVENING_FISHING_ROD)); }

bool BathTab28::canMix() {
    return !fishing && ItemManager::getInstance()->getCurrentItemType() == ItemIds::EVENING_FISHING_ROD &&
           isFingerOnTarget(touch);
}

void BathTab28::mix() {
    if (fishing) return;
    fishing = true;
    GameManager* game = GameManager::getInstance();
    // The move takes 2.0 s, the hold 1.0 and the fade 0.2: together the 3.2 s of BLOCK.
    game->beginIgnoringInteractionEvents(BLOCK);
    game->hiddenButtons(BLOCK);
    BathTab28* self = this;
    line->runAction(engine::Sequence::create(
        engine::EaseInOut::create(engine::MoveTo::create(LINE_TIME, engine::Vec2(LINE_X, LINE_Y)), LINE_RATE),
        engine::DelayTime::create(LINE_HOLD), engine::CallFunc::create([self] { self->land(); })));
}

void BathTab28::land() {
    floating->runAction(engine::FadeOut::create(CATCH_FADE));
    line->runAction(engine::FadeOut::create(CATCH_FADE));
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::FISHING_FINISH, 1.0f);
    ItemManager* items = ItemManager::getInstance();
    // The rod goes only now, not at the drop, so until here "fishing" alone turns away a second
    // one.
    items->removeItem(ItemIds::EVENING_FISHING_ROD);
    items->addItem(ItemIds::PORCUPINEFISH);
}
