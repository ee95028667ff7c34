/*
 * Plays the brushing of the shark from one accepted drop. canMix and mix share the brushing flag,
 * so the sequence starts once per opening. mix uses the brush up, then runs two timelines side by
 * side, one on the dirt and one on the action picture, and the second ends by closing the view.
 */
#include "chapters/evening_beach/Shark30.h"

#include "chapters/evening_beach/BeachSteps.h"
#include "data/ItemIds.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "framework/SoundManager.h"

Shark30* Shark30::create() { return engine::finishCreate(new Shark30()); }

bool Shark30::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{dirty, "dirty"}, {action, "action"}, {touch, "touch"}})) return false;
    setMixTapEvent(touch);
    endCloseUp();
    return true;
}

bool Shark30::canMix() {
    return !brushing && ItemManager::getInstance()->getCurrentItemType() == ItemIds::TOOTHBRUSH_WITH_PASTE &&
           isFingerOnTarget(touch);
}

void Shark30::mix() {
    if (brushing) return;
    brushing = true;
    ItemManager::getInstance()->removeItem(ItemIds::TOOTHBRUSH_WITH_PASTE);
    beachsteps::blockAll(BLOCK);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::BRUSH, 1.0f, BRUSH_SOUND_DELAY);
    // The dirt starts to fade at 2 s, together with the brush sound, and is gone at 4 s.
    dirty->runAction(engine::Sequence::create(engine::DelayTime::create(DIRTY_DELAY), engine::FadeOut::create(DIRTY_FADE)));
    // One tremble takes 0.2 s and ends at scale 1, so the picture is back at normal size after the
    // last repeat.
    auto tremble = engine::Sequence::create(engine::ScaleTo::create(TREMBLE_STEP, TREMBLE_SCALE),
                                            engine::ScaleTo::create(TREMBLE_STEP, 1.0f));
    Shark30* self = this;
    // Fade in 1 s, wait 1 s, ten trembles 2 s, wait 1 s: the closing fade starts at 5 s, with 3 s
    // of the 8 s block left. The trembles fall in the same two seconds as the dirt's fade.
    action->runAction(engine::Sequence::create(
        engine::FadeIn::create(ACTION_FADE_IN), engine::DelayTime::create(ACTION_WAIT),
        engine::Repeat::create(tremble, TREMBLES), engine::DelayTime::create(ACTION_WAIT),
        engine::CallFunc::create([self] {
            self->closeUnderFade(0.0f, [] {
                SoundManager::getInstance()->soundEffect(SoundManager::fileName::DIVING_WATER, 1.0f);
            });
        })));
}
