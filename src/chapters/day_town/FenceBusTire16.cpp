/*
 * Plays the pumping of the tire and then the bus's departure. A valid drop takes the pump, blocks
 * input and starts two timers, one for the tire and its puffs and one for close(). From there the
 * work passes from this close-up to the scene, which fades, pops it and pushes the bus stop.
 */
#include "chapters/day_town/FenceBusTire16.h"

#include "chapters/day_town/BusStation15.h"
#include "data/ItemIds.h"
#include "data/ItemManager.h"
#include "data/ProgressManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "engine/base/RefPtr.h"
#include "framework/FrameworkCommon.h"
#include "framework/GameManager.h"
#include "framework/GameScene.h"
#include "framework/SceneManager.h"
#include "framework/SoundManager.h"

FenceBusTire16* FenceBusTire16::create() { return engine::finishCreate(new FenceBusTire16()); }

bool FenceBusTire16::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{touch, "touch"}, {airpomp, "airpomp"}, {action, "action"}, {tire, "tire"}})) return false;
    setMixTapEvent(touch);
    endCloseUp();
    return true;
}

bool FenceBusTire16::canMix() {
    return ItemManager::getInstance()->getCurrentItemType() == ItemIds::DAY_AIR_PUMP && isFingerOnTarget(touch);
}

void FenceBusTire16::mix() {
    // Once: a second drop during the sequence finds the pump used.
    if (ProgressManager::isUsed(ItemIds::DAY_AIR_PUMP)) return;
    ItemManager::getInstance()->removeItem(ItemIds::DAY_AIR_PUMP);
    auto* game = GameManager::getInstance();
    // Counts from the drop: close() runs at 6 s, which leaves 16.5 of the 22.5 s for the fade and
    // the departure at the bus stop.
    game->beginIgnoringInteractionEvents(BLOCK_TIME);
    game->hiddenButtons(BLOCK_TIME);
    airpomp->runAction(engine::FadeIn::create(PUMP_FADE));
    FenceBusTire16* self = this;
    // Both timers count from the drop. The tire is fully drawn at 2 + 3 = 5 s, and the four puffs
    // of 0.5 + 0.5 s end at 2 + 4 = 6 s, just as close() is due. A longer puff or a higher count
    // needs a later CLOSE_AT.
    after(PUMP_AT, [self] {
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::AIRPOMP, 1.0f);
        self->tire->runAction(engine::FadeIn::create(TIRE_FADE));
        self->action->runAction(engine::Repeat::create(
            engine::Sequence::create(engine::FadeIn::create(PUFF_FADE), engine::FadeOut::create(PUFF_FADE)), PUFFS));
    });
    after(CLOSE_AT, [self] { self->close(); });
}

void FenceBusTire16::close() {
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::CAR, 1.0f, CAR_DELAY);
    // The fade is the scene's and outlives the close-up: it holds it until its callback. The bus
    // stop is pushed by the play scene, since the close-up is gone by then.
    engine::RefPtr<CloseUpLayer> held(this);
    SceneManager::getInstance()->fade([held] {
        // Looked up when the fade calls back, not before it, so the pop and the push go to the
        // scene running then.
        GameScene* scene = FrameworkCommon::runningGameScene();
        if (!scene) return;
        scene->removeObjectLayerIfTop(held.get());
        engine::RefPtr<GameScene> game(scene);
        scene->runAction(engine::Sequence::create(engine::DelayTime::create(STATION_AFTER), engine::CallFunc::create([game] {
                                                      game->addObjectLayer(BusStation15::create());
                                                  })));
    });
}
