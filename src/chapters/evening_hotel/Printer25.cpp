/*
 * Turns the empty paper into the music sheet through one chain of timed actions. canMix admits the
 * paper on the touch area, and mix blocks input and animates the paper widget. That sequence ends
 * by calling printSheet, whose own sequence ends in handOver, where the items are swapped. Feeding
 * takes 3.5 s and printing 2.5 s, which together fill the 6 s of BLOCK, so a change to one
 * duration means checking BLOCK too.
 */
#include "chapters/evening_hotel/Printer25.h"

#include "data/ItemIds.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "engine/base/Vector.h"
#include "framework/GameManager.h"
#include "framework/SoundManager.h"

Printer25* Printer25::create() { return engine::finishCreate(new Printer25()); }

bool Printer25::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{touch, "touch"}, {paper, "1"}, {sheet, "2"}})) return false;
    setMixTapEvent(touch);
    endCloseUp();
    return true;
}

bool Printer25::canMix() {
    // The paper stays in the inventory until handOver, so this flag, which is never reset, is what
    // refuses a second use meanwhile.
    return !printing && ItemManager::getInstance()->getCurrentItemType() == ItemIds::EVENING_EMPTY_PAPER &&
           isFingerOnTarget(touch);
}

void Printer25::mix() {
    if (printing) return;
    printing = true;
    GameManager* game = GameManager::getInstance();
    game->beginIgnoringInteractionEvents(BLOCK);
    game->hiddenButtons(BLOCK);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::PRINTER, 1.0f, SOUND_DELAY);
    Printer25* self = this;
    paper->runAction(engine::Sequence::create(
        engine::FadeIn::create(FEED_FADE), engine::DelayTime::create(FEED_HOLD),
        engine::ScaleTo::create(FEED_SCALE_TIME, FEED_SCALE), engine::DelayTime::create(FEED_REST),
        engine::CallFunc::create([self] { self->printSheet(); })));
}

void Printer25::printSheet() {
    Printer25* self = this;
    engine::Vector<engine::FiniteTimeAction*> steps;
    // Three steps of 0.2 s and 0.3 s make 1.5 s; the last scaling and the rest add 0.5 s each.
    for (float scale : SHEET_STEPS) {
        steps.pushBack(engine::ScaleTo::create(STEP_TIME, scale));
        steps.pushBack(engine::DelayTime::create(STEP_HOLD));
    }
    steps.pushBack(engine::ScaleTo::create(SHEET_LAST_TIME, 1.0f));
    steps.pushBack(engine::DelayTime::create(SHEET_REST));
    steps.pushBack(engine::CallFunc::create([self] { self->handOver(); }));
    sheet->runAction(engine::Sequence::create(steps));
}

void Printer25::handOver() {
    sheet->runAction(engine::FadeOut::create(SHEET_FADE));
    ItemManager* items = ItemManager::getInstance();
    items->removeItem(ItemIds::EVENING_EMPTY_PAPER);
    items->addItem(ItemIds::EVENING_MUSIC_NOTE);
}
