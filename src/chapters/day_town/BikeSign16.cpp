/*
 * Paints the mark on the sign when the red brush is dropped on the touch area. mix uses up the
 * brush first and then runs two animations side by side, one for the mark and one for the painting
 * picture; loadLayer shows the finished mark on later visits from the used brush alone.
 */
#include "chapters/day_town/BikeSign16.h"

#include "data/ItemIds.h"
#include "data/ItemManager.h"
#include "data/ProgressManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "framework/GameManager.h"
#include "framework/SoundManager.h"

BikeSign16* BikeSign16::create() { return engine::finishCreate(new BikeSign16()); }

bool BikeSign16::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{touchWidget, "touch"}, {mark, "mark"}, {action, "action"}})) return false;
    setMixTapEvent(touchWidget);
    endCloseUp();
    return true;
}

void BikeSign16::loadLayer() { mark->setOpacity(ProgressManager::isUsed(ItemIds::DAY_RED_BRUSH) ? 255 : 0); }

bool BikeSign16::canMix() {
    return ItemManager::getInstance()->getCurrentItemType() == ItemIds::DAY_RED_BRUSH && isFingerOnTarget(touchWidget);
}

void BikeSign16::mix() {
    // Used up at once: a second drop while the mark is painted does nothing.
    if (ProgressManager::isUsed(ItemIds::DAY_RED_BRUSH)) return;
    ItemManager::getInstance()->removeItem(ItemIds::DAY_RED_BRUSH);
    auto* game = GameManager::getInstance();
    game->beginIgnoringInteractionEvents(BLOCK);
    game->hiddenButtons(BLOCK);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::INK, 1.0f);
    // Starts at 2.5 s and ends at 4.5 s, so the mark comes up behind the action picture and is
    // complete before input returns at 5 s.
    mark->runAction(engine::Sequence::create(engine::DelayTime::create(MARK_DELAY), engine::FadeIn::create(MARK_FADE)));
    // Five steps of 1 s fill the 5 s block exactly; the second scaling returns to 1.0, undoing the
    // pulse before the fade out.
    action->runAction(engine::Sequence::create(
        engine::FadeIn::create(ACTION_FADE), engine::DelayTime::create(ACTION_HOLD),
        engine::EaseInOut::create(engine::ScaleTo::create(PULSE_TIME, PULSE_SCALE), PULSE_RATE),
        engine::EaseInOut::create(engine::ScaleTo::create(PULSE_TIME, 1.0f), PULSE_RATE),
        engine::FadeOut::create(ACTION_FADE)));
}
