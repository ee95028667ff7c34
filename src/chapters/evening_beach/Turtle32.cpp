/*
 * Bursts the turtle's balloon when the porcupinefish is dropped on the touch area. init starts the
 * balloon's endless pulse and wires the drop, canMix checks the item and the finger, and mix
 * records the burst before it plays anything. When the action picture has been shown, the balloon
 * vanishes with a bang and close takes the view away.
 */
#include "chapters/evening_beach/Turtle32.h"

#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "framework/GameManager.h"
#include "framework/SoundManager.h"

Turtle32* Turtle32::create() { return engine::finishCreate(new Turtle32()); }

bool Turtle32::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{touch, "touch"}, {action, "action"}, {balloon, "balloon"}, {fishingRod, "fishingRod"}}))
        return false;
    setMixTapEvent(touch);
    // The balloon shrinks to nothing in 3.5 s and grows back in 3.5 s, eased at both ends of each
    // move, so one pulse takes 7 s. It repeats for as long as the widget runs actions.
    balloon->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::EaseInOut::create(engine::ScaleTo::create(PULSE, 0.0f), PULSE_RATE),
                                 engine::EaseInOut::create(engine::ScaleTo::create(PULSE, 1.0f), PULSE_RATE))));
    endCloseUp();
    return true;
}

// The same handle decides the rod in HammokFloor32, so getting it clears the rod from both views.
void Turtle32::loadLayer() { fishingRod->setVisible(!ProgressManager::isGot(ItemIds::EVENING_FISHING_ROD_HANDLE)); }

bool Turtle32::canMix() {
    // Does not look at the burst condition, so a repeated drop can pass here and is stopped at the
    // top of mix.
    return ItemManager::getInstance()->getCurrentItemType() == ItemIds::PORCUPINEFISH_BIG && isFingerOnTarget(touch);
}

void Turtle32::mix() {
    // Burst once: a second drop before the block is up starts nothing more.
    if (ProgressManager::isComplete(ConditionIds::TURTLE_BALLOON_BURST)) return;
    // The porcupinefish's other use, the hotel's parasol: whichever comes second uses it up.
    if (ProgressManager::isComplete(ConditionIds::PARASOL_FLOAT_BURST))
        ItemManager::getInstance()->removeItem(ItemIds::PORCUPINEFISH_BIG);
    // Must come before the animation, because the test at the top of mix relies on it while the
    // fade runs.
    ProgressManager::getInstance()->complateCondition(ConditionIds::TURTLE_BALLOON_BURST);
    auto* game = GameManager::getInstance();
    game->beginIgnoringInteractionEvents(BLOCK);
    game->hiddenButtons(BLOCK);
    Turtle32* self = this;
    // Fade and hold take 2 s together, which leaves 3 s of the 5 s block for the closing fade.
    action->runAction(engine::Sequence::create(engine::FadeIn::create(ACTION_FADE),
                                               engine::DelayTime::create(ACTION_HOLD),
                                               engine::CallFunc::create([self] {
                                                   // Hiding the widget works at whatever size the pulse
                                                   // has reached, and it coincides with the bang.
                                                   self->balloon->setVisible(false);
                                                   SoundManager::getInstance()->soundEffect(
                                                       SoundManager::fileName::CRACKER, 1.0f);
                                                   self->close();
                                               })));
}

// Needs no callback on the black, since the burst has already sounded before the fade.
void Turtle32::close() { closeUnderFade(0.0f); }
