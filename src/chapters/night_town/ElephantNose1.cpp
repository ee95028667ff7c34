/*
 * Pulses the balloon and lets the needle pop it once. A tap or drop that passes canMix() reaches
 * mix(), which sets the popped flag, records the condition and plays the scene on the action
 * widget. That scene ends in close(), which hands this layer to ElephantView1::popUnderFade.
 */
#include "chapters/night_town/ElephantNose1.h"

#include "app/NativeLauncher.h"
#include "chapters/night_town/ElephantView1.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "data/ProgressManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "framework/GameManager.h"
#include "framework/LayerDress.h"
#include "framework/SoundManager.h"

ElephantNose1* ElephantNose1::create() { return engine::finishCreate(new ElephantNose1()); }

ElephantNose1::~ElephantNose1() { LayerDress::forgetTexture(front()); }

bool ElephantNose1::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{touchWidget, "touch"}, {action, "action"}, {balloon, "balloon"}})) return false;
    // One pulse takes 7 s: 3.5 s shrinking to scale 0, then 3.5 s growing back to 1. It repeats
    // without end, so popping hides the balloon instead of waiting for the pulse to finish.
    auto* shrink = engine::EaseInOut::create(engine::ScaleTo::create(PULSE_TIME, 0.0f), PULSE_RATE);
    auto* grow = engine::EaseInOut::create(engine::ScaleTo::create(PULSE_TIME, 1.0f), PULSE_RATE);
    balloon->runAction(engine::RepeatForever::create(engine::Sequence::create(shrink, grow)));
    setMixTapEvent(touchWidget);
    endCloseUp("ElephantNose1");
    if (NativeLauncher::isTablet()) front()->setPositionY(TABLET_FRONT_Y);
    return true;
}

void ElephantNose1::update(float) {}

void ElephantNose1::loadLayer() {}

bool ElephantNose1::canMix() {
    return !popped && ItemManager::getInstance()->getCurrentItemType() == ItemIds::NEEDLE &&
           isFingerOnTarget(touchWidget);
}

void ElephantNose1::mix() {
    if (popped) return;
    popped = true;
    if (ProgressManager::isComplete(ConditionIds::BALLOONS_POPPED))
        ItemManager::getInstance()->removeItem(ItemIds::NEEDLE);
    ProgressManager::getInstance()->complateCondition(ConditionIds::TRUNK_BALLOON_POPPED);
    auto* manager = GameManager::getInstance();
    manager->beginIgnoringInteractionEvents(BLOCK_TIME);
    manager->hiddenButtons(BLOCK_TIME);
    ElephantNose1* self = this;
    // The action widget fades in for 1 s and holds for 1 s, so the balloon vanishes at 2 s.
    // close() waits 1 s more and the black fade starts at 3 s, well inside the 12.5 s input block
    // set above.
    action->runAction(engine::Sequence::create(
        engine::FadeIn::create(ACTION_FADE), engine::DelayTime::create(ACTION_HOLD), engine::CallFunc::create([self] {
            self->balloon->setVisible(false);
            SoundManager::getInstance()->soundEffect(SoundManager::fileName::CRACKER, 1.0f);
            self->close();
        })));
}

void ElephantNose1::close() {
    ElephantNose1* self = this;
    after(CLOSE_DELAY, [self] { ElephantView1::popUnderFade(self); });
}
