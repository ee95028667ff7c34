/*
 * Lets the nipper cut the wire, which brings the flower into reach. loadLayer draws the state
 * before or after the cut from progress. canMix accepts the nipper alone, held over the touch
 * area, and mix takes it away and plays the cut, setting the same three widgets that loadLayer
 * sets on a redraw.
 */
#include "chapters/evening_town/FenceBottom24.h"

#include "chapters/evening_town/BackView24.h"
#include "data/ItemIds.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "framework/SoundManager.h"

FenceBottom24* FenceBottom24::create() { return engine::finishCreate(new FenceBottom24()); }

bool FenceBottom24::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{touch, "touch"}, {flower, "flower"}, {fence1, "fence1"}, {action, "action"}})) return false;
    setBonusGameItem(ItemIds::FENCE_FLOWER, flower);
    setMixTapEvent(touch);
    endCloseUp();
    return true;
}

void FenceBottom24::loadLayer() {
    const bool cut = ProgressManager::isUsed(ItemIds::EVENING_NIPPER);
    flower->setTouchEnabled(cut && !ProgressManager::isGot(ItemIds::FENCE_FLOWER));
    fence1->setVisible(!cut);
    touch->setVisible(!cut);
}

bool FenceBottom24::canMix() {
    return ItemManager::getInstance()->getCurrentItemType() == ItemIds::EVENING_NIPPER && isFingerOnTarget(touch);
}

void FenceBottom24::mix() {
    if (ProgressManager::isUsed(ItemIds::EVENING_NIPPER)) return;
    ItemManager::getInstance()->removeItem(ItemIds::EVENING_NIPPER);
    // The sequence below takes 1 + 1 + 1 + 0.5 = 3.5 s, exactly the time blocked here, so a change
    // to one of the times needs the other changed too.
    backview24::blockFor(CUT_BLOCK);
    FenceBottom24* self = this;
    // The callback comes 2 s in, with the action picture fully faded in, and the picture fades
    // only after another second.
    action->runAction(engine::Sequence::create(
        engine::FadeIn::create(ACTION_FADE_IN), engine::DelayTime::create(ACTION_REST), engine::CallFunc::create([self] {
            self->fence1->setVisible(false);
            self->flower->setTouchEnabled(true);
            self->touch->setVisible(false);
            SoundManager::getInstance()->soundEffect(SoundManager::fileName::SCISSORS, 1.0f);
        }),
        engine::DelayTime::create(ACTION_REST), engine::FadeOut::create(ACTION_FADE_OUT)));
}
