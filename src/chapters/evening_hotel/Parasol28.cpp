/*
 * Bursts the parasol's float with the big porcupinefish. canMix() checks the item and the finger,
 * mix() records the result and fades the fish in, and burst() hides the float and leaves under a
 * fade.
 */
#include "chapters/evening_hotel/Parasol28.h"

#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "framework/GameManager.h"
#include "framework/SoundManager.h"

Parasol28* Parasol28::create() { return engine::finishCreate(new Parasol28()); }

bool Parasol28::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{touch, "touch"}, {fish, "action"}, {ukiwa, "ukiwa"}})) return false;
    setMixTapEvent(touch);
    endCloseUp();
    return true;
}

bool Parasol28::canMix() {
    // Refuses further drops once used is set, since the fish may stay in the bar after this use.
    return !used && ItemManager::getInstance()->getCurrentItemType() == ItemIds::PORCUPINEFISH_BIG &&
           isFingerOnTarget(touch);
}

void Parasol28::mix() {
    if (used) return;
    // Set before anything else, so a repeated call cannot play the burst twice.
    used = true;
    // The fish's last use takes it from the bar.
    if (ProgressManager::isComplete(ConditionIds::TURTLE_BALLOON_BURST))
        ItemManager::getInstance()->removeItem(ItemIds::PORCUPINEFISH_BIG);
    // Recorded before the animation, so the result does not depend on the animation reaching its
    // end.
    ProgressManager::getInstance()->complateCondition(ConditionIds::PARASOL_FLOAT_BURST);
    GameManager* game = GameManager::getInstance();
    game->beginIgnoringInteractionEvents(BLOCK);
    game->hiddenButtons(BLOCK);
    Parasol28* self = this;
    fish->runAction(engine::Sequence::create(engine::FadeIn::create(FISH_FADE), engine::DelayTime::create(FISH_HOLD),
                                             engine::CallFunc::create([self] { self->burst(); })));
}

void Parasol28::burst() {
    ukiwa->setVisible(false);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::CRACKER, 1.0f);
    // Popped behind the black screen, only while still on top; the beach chair below redraws.
    closeUnderFade(BURST_HOLD);
}
