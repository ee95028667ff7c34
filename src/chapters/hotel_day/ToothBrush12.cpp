/*
 * Plays the brushing when the toothpaste is used on the mirror, then leaves. canMix checks the
 * item and the finger, mix spends the item and starts sound and picture, and close orders the
 * delayed fade.
 */
#include "chapters/hotel_day/ToothBrush12.h"

#include "data/ItemIds.h"
#include "data/ItemManager.h"
#include "data/ProgressManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "framework/GameManager.h"
#include "framework/SoundManager.h"

ToothBrush12* ToothBrush12::create() { return engine::finishCreate(new ToothBrush12()); }

bool ToothBrush12::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    action = frontWidget("action");
    touch = frontWidget("touch");
    if (!action || !touch) return false;
    setMixTapEvent(touch);
    endCloseUp();
    return true;
}

bool ToothBrush12::canMix() {
    return ItemManager::getInstance()->getCurrentItemType() == ItemIds::TOOTHPASTE && isFingerOnTarget(touch);
}

void ToothBrush12::mix() {
    // Used up at once: a tap and a drop in the same frame brush only once.
    if (ProgressManager::isUsed(ItemIds::TOOTHPASTE)) return;
    ItemManager::getInstance()->removeItem(ItemIds::TOOTHPASTE);
    auto* game = GameManager::getInstance();
    // The 5 s block outlasts the 2 s wait before the closing fade, so no input gets in between.
    game->beginIgnoringInteractionEvents(BRUSH_BLOCK);
    game->hiddenButtons(BRUSH_BLOCK);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::INK, 1.0f, INK_DELAY);
    action->runAction(engine::FadeIn::create(ACTION_FADE));
    // Called at once, as the wait is in close itself: the picture takes 1 s to appear and stands
    // for 1 s more before the fade begins.
    close();
}

void ToothBrush12::close() { closeUnderFade(CLOSE_DELAY); }
