/*
 * Cuts the pizza and lifts its slices, with the selected item deciding what a touch can do. The
 * cutter goes through canMix and mix, which play the cut and draw the lines; from then on a tap on
 * a slice area calls lift. A lift starts the per-frame update, which puts the slice back and stops
 * itself once another item is selected.
 */
#include "chapters/day_town/TablePizza13.h"

#include <string>
#include <vector>

#include "data/ItemIds.h"
#include "data/ItemManager.h"
#include "data/ProgressManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "framework/GameManager.h"
#include "framework/SoundManager.h"

TablePizza13* TablePizza13::create() { return engine::finishCreate(new TablePizza13()); }

bool TablePizza13::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{touch, "touch"}, {action, "action"}, {cuts[0], "cut1"}, {cuts[1], "cut2"}, {cuts[2], "cut3"}}))
        return false;
    bool complete = true;
    for (int k = 0; k < SLICES; ++k) {
        // Widget names count from 1 and the arrays from 0: k = 0 takes "touch_1" and "obj_1", k =
        // 5 takes "touch_6" and "obj_6".
        areas[k] = frontWidget("touch_" + std::to_string(k + 1));
        lifted[k] = frontWidget("obj_" + std::to_string(k + 1));
        complete = complete && areas[k] && lifted[k];
    }
    if (!complete) return false;
    setMixTapEvent(touch);
    TablePizza13* self = this;
    for (int k = 0; k < SLICES; ++k) setWidgetEvent(areas[k], [self, k] { self->lift(k); });
    endCloseUp();
    return true;
}

void TablePizza13::loadLayer() {
    const bool cut = ProgressManager::isUsed(ItemIds::PIZZA_CUTTER);
    for (engine::ui::Widget* line : cuts) line->setOpacity(cut ? 255 : 0);
    touch->setVisible(!cut);
}

bool TablePizza13::canMix() {
    return ItemManager::getInstance()->getCurrentItemType() == ItemIds::PIZZA_CUTTER && isFingerOnTarget(touch);
}

void TablePizza13::mix() {
    // The flag covers a second drop on this layer, the item's used state a pizza that was cut
    // earlier.
    if (cutting || ProgressManager::isUsed(ItemIds::PIZZA_CUTTER)) return;
    cutting = true;
    ItemManager::getInstance()->removeItem(ItemIds::PIZZA_CUTTER);
    auto* game = GameManager::getInstance();
    game->beginIgnoringInteractionEvents(CUT_BLOCK);
    game->hiddenButtons(CUT_BLOCK);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::GREATE, 1.0f);
    engine::ui::Widget* cutter = action;
    std::vector<engine::ui::Widget*> lines(cuts, cuts + CUTS);
    // The five steps take 1 s each, so the callback runs at 5 s; its 1 s fades end at 6 s, just as
    // CUT_BLOCK runs out. A shorter block would let input in before the lines are drawn.
    action->runAction(engine::Sequence::create(
        engine::FadeIn::create(1.0f), engine::DelayTime::create(1.0f),
        engine::EaseInOut::create(engine::ScaleTo::create(1.0f, CUT_SCALE), EASE_RATE),
        engine::EaseInOut::create(engine::ScaleTo::create(1.0f, 1.0f), EASE_RATE), engine::DelayTime::create(1.0f),
        engine::CallFunc::create([cutter, lines] {
            cutter->runAction(engine::FadeOut::create(1.0f));
            for (engine::ui::Widget* line : lines) line->runAction(engine::FadeIn::create(1.0f));
        })));
    // Gives the state loadLayer sets for a cut pizza without waiting for a redraw.
    touch->setVisible(false);
}

void TablePizza13::lift(int slice) {
    if (ItemManager::getInstance()->getCurrentItemType() != ItemIds::PIZZA_LIFT) return;
    if (!ProgressManager::isUsed(ItemIds::PIZZA_CUTTER)) return;
    scheduleUpdate();
    // One slice is up at a time: tapping area 2 shows lifted[2] and puts back any other.
    for (int k = 0; k < SLICES; ++k) lifted[k]->setVisible(k == slice);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::BTN_CUTE, 0.2f);
}

void TablePizza13::update(float) {
    if (ItemManager::getInstance()->getCurrentItemType() == ItemIds::PIZZA_LIFT) return;
    for (engine::ui::Widget* picture : lifted) picture->setVisible(false);
    unscheduleUpdate();
}
