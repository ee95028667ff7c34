/*
 * Plays the opening of the bottle as a timed chain that ends by exchanging the corkscrew for the
 * cork. loadLayer sets the surroundings from saved progress, canMix checks the held item and the
 * finger, and mix starts the chain once per close-up. Input stays blocked until the exchange is
 * done.
 */
#include "chapters/night_town/WaiterCork1.h"

#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "data/ItemManager.h"
#include "data/ProgressManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "framework/GameManager.h"
#include "framework/SoundManager.h"

namespace {
constexpr float POP_VOLUME = 0.5f;
}  // namespace

WaiterCork1* WaiterCork1::create() { return engine::finishCreate(new WaiterCork1()); }

bool WaiterCork1::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{action, "action"}, {touchWidget, "touch"}, {chair, "chair"}, {cork, "cork"},
                         {empty, "empty"}}))
        return false;
    setMixTapEvent(touchWidget);
    endCloseUp("WaiterCork1");
    return true;
}

void WaiterCork1::loadLayer() {
    chair->setVisible(ProgressManager::isComplete(ConditionIds::COUNTER_PLATES_SOLVED));
    empty->setVisible(ProgressManager::isComplete(ConditionIds::WOMAN_MOVED));
}

bool WaiterCork1::canMix() {
    return ItemManager::getInstance()->getCurrentItemType() == ItemIds::CORKSCREW && isFingerOnTarget(touchWidget);
}

void WaiterCork1::mix() {
    // The flag covers the seconds before the corkscrew is removed, when the progress check alone
    // would still let a second start through.
    if (mixing || ProgressManager::isUsed(ItemIds::CORKSCREW)) return;
    mixing = true;
    auto* game = GameManager::getInstance();
    // The block must outlast the whole chain: 1 s fade and 1 s hold, then 1 s more before the
    // items change at 3.0 s, inside the 3.2 s block.
    game->beginIgnoringInteractionEvents(MIX_BLOCK);
    game->hiddenButtons(MIX_BLOCK);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::DHUKUSHI, POP_VOLUME);
    WaiterCork1* self = this;
    action->runAction(engine::Sequence::create(
        engine::FadeIn::create(ACTION_FADE), engine::DelayTime::create(ACTION_HOLD), engine::CallFunc::create([self] {
            self->action->setVisible(false);
            self->cork->setVisible(false);
            SoundManager::getInstance()->soundEffect(SoundManager::fileName::CORK, 1.0f);
            self->runAction(engine::Sequence::create(engine::DelayTime::create(GIVE_DELAY), engine::CallFunc::create([] {
                ItemManager::getInstance()->removeItem(ItemIds::CORKSCREW);
                ItemManager::getInstance()->addItem(ItemIds::CORK);
            })));
        })));
}
