/*
 * Lets the scoop take the item out of the bucket. canMix decides whether the gesture counts, mix
 * plays the animation and changes the inventory at its end, and loadLayer hides the item once it
 * has been got. The scooping flag, shared by canMix and mix, is never reset, so one close-up
 * scoops at most once.
 */
#include "chapters/evening_beach/Bucket30.h"

#include "chapters/evening_beach/BeachSteps.h"
#include "data/ItemIds.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "framework/SoundManager.h"

Bucket30* Bucket30::create() { return engine::finishCreate(new Bucket30()); }

bool Bucket30::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{action, "action"}, {touch, "touch"}, {item, "item"}})) return false;
    setMixTapEvent(touch);
    endCloseUp();
    return true;
}

void Bucket30::loadLayer() { item->setVisible(!ProgressManager::isGot(ItemIds::EVENING_TOOTHPASTE)); }

// The visibility set by loadLayer is part of the test: once the item is got, the scoop no longer
// works here.
bool Bucket30::canMix() {
    return !scooping && ItemManager::getInstance()->getCurrentItemType() == ItemIds::EVENING_SCOOP &&
           isFingerOnTarget(touch) && item->isVisible();
}

void Bucket30::mix() {
    if (scooping) return;
    scooping = true;
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::SCOOP, 1.0f);
    // BLOCK spans the whole animation: 1 s fade-in, 1 s wait and 0.2 s fade-out make 2.2 s.
    beachsteps::blockAll(BLOCK);
    Bucket30* self = this;
    action->runAction(engine::Sequence::create(
        engine::FadeIn::create(ACTION_FADE_IN), engine::DelayTime::create(ACTION_WAIT), engine::CallFunc::create([self] {
            // The scoop leaves the bar first, so a full bar has room for what it takes out.
            ItemManager::getInstance()->removeItem(ItemIds::EVENING_SCOOP);
            self->action->runAction(engine::FadeOut::create(FADE_OUT));
            self->item->runAction(engine::FadeOut::create(FADE_OUT));
            ItemManager::getInstance()->addItem(ItemIds::EVENING_TOOTHPASTE);
        })));
}
