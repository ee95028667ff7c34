/*
 * Lets the red brush paint the sign, then closes the close-up. mix uses up the brush, blocks input
 * and starts two actions side by side: the mark fades in while the action widget makes two
 * strokes. The end of the stroke sequence calls close, so the timing of the exit hangs on that
 * sequence and not on the mark.
 */
#include "chapters/evening_town/BikeSign21.h"

#include "data/ItemIds.h"
#include "data/ItemManager.h"
#include "data/ProgressManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "framework/GameManager.h"
#include "framework/SoundManager.h"

const engine::Vec2 BikeSign21::STROKE_FROM(239, 583);
const engine::Vec2 BikeSign21::STROKE_TO(361, 415);

BikeSign21* BikeSign21::create() { return engine::finishCreate(new BikeSign21()); }

bool BikeSign21::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{mark, "mark"}, {touchWidget, "touch"}, {action, "action"}, {bike, "bike"}})) return false;
    setMixTapEvent(touchWidget);
    endCloseUp();
    return true;
}

void BikeSign21::loadLayer() {
    const bool brushUsed = ProgressManager::isUsed(ItemIds::EVENING_RED_BRUSH);
    // Set through opacity and not visibility, because mix reveals the mark with a FadeIn, which
    // cannot show a node that is set invisible.
    mark->setOpacity(brushUsed ? 255 : 0);
    bike->setVisible(!brushUsed);
}

bool BikeSign21::canMix() {
    return ItemManager::getInstance()->getCurrentItemType() == ItemIds::EVENING_RED_BRUSH &&
           isFingerOnTarget(touchWidget);
}

void BikeSign21::mix() {
    // Used up at once: a second drop while the sign is painted does nothing.
    if (ProgressManager::isUsed(ItemIds::EVENING_RED_BRUSH)) return;
    ItemManager::getInstance()->removeItem(ItemIds::EVENING_RED_BRUSH);
    auto* game = GameManager::getInstance();
    // The block of 10 s outlasts the 5 s of strokes and the 1 s close delay.
    game->beginIgnoringInteractionEvents(BLOCK);
    game->hiddenButtons(BLOCK);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::INK, 1.0f);
    // Runs from 2 s to 5 s and so ends together with the stroke sequence, whose five parts of 1 s
    // each also add up to 5 s. Keep the two totals in step, or the sign starts to close at a
    // different point of the fade.
    mark->runAction(engine::Sequence::create(engine::DelayTime::create(MARK_DELAY), engine::FadeIn::create(MARK_FADE)));
    BikeSign21* self = this;
    action->runAction(engine::Sequence::create(
        engine::FadeIn::create(ACTION_FADE), engine::DelayTime::create(ACTION_HOLD),
        engine::EaseInOut::create(engine::MoveTo::create(STROKE_TIME, STROKE_FROM), STROKE_RATE),
        engine::EaseInOut::create(engine::MoveTo::create(STROKE_TIME, STROKE_TO), STROKE_RATE),
        engine::FadeOut::create(ACTION_FADE), engine::CallFunc::create([self] { self->close(); })));
}

void BikeSign21::close() { closeUnderFade(CLOSE_DELAY); }
