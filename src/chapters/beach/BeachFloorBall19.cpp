/*
 * Runs a one-way sequence once the pump is used on the ball: mix blocks input, spends the item and
 * fades the pump in, then pump inflates the ball, blinks and closes the layer. The pumping flag is
 * set at the start and not cleared, so the sequence runs at most once per layer.
 */
#include "chapters/beach/BeachFloorBall19.h"

#include "data/ItemIds.h"
#include "data/ItemManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "framework/GameManager.h"
#include "framework/SoundManager.h"

BeachFloorBall19* BeachFloorBall19::create() { return engine::finishCreate(new BeachFloorBall19()); }

bool BeachFloorBall19::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{touchSpot, "touch"}, {airpomp, "airpomp"}, {actionBlink, "action"}, {ball, "ball"}}))
        return false;
    setMixTapEvent(touchSpot);
    endCloseUp();
    return true;
}

bool BeachFloorBall19::canMix() {
    return !pumping && ItemManager::getInstance()->getCurrentItemType() == ItemIds::BEACH_AIR_PUMP &&
           isFingerOnTarget(touchSpot);
}

void BeachFloorBall19::mix() {
    if (pumping) return;
    pumping = true;
    GameManager::getInstance()->beginIgnoringInteractionEvents(BLOCK_TIME);
    GameManager::getInstance()->hiddenButtons(BLOCK_TIME);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::GREATE, 1.0f);
    ItemManager::getInstance()->removeItem(ItemIds::BEACH_AIR_PUMP);
    BeachFloorBall19* self = this;
    // 1 s of fade plus 1 s of wait puts pump() 2 s after the use.
    airpomp->runAction(engine::Sequence::create(engine::FadeIn::create(PUMP_FADE), engine::DelayTime::create(PUMP_WAIT),
                                                engine::CallFunc::create([self] { self->pump(); })));
}

void BeachFloorBall19::pump() {
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::AIRPOMP, 1.0f);
    ball->runAction(engine::FadeIn::create(BALL_FADE));
    // Four blinks of 0.5 s in and 0.5 s out last 4 s, which outlasts the ball's 3 s fade and
    // equals CLOSE_WAIT.
    actionBlink->runAction(engine::Repeat::create(
        engine::Sequence::create(engine::FadeIn::create(BLINK_HALF), engine::FadeOut::create(BLINK_HALF)), BLINKS));
    closeUnderFade(CLOSE_WAIT);
}
