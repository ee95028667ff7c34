/*
 * Draws the far table, where the waiter, the woman, the man and the bottle come together, and
 * plays the toast. loadLayer rebuilds the scene from saved progress and the shared WaiterPosition,
 * then starts the waiter's arrival or the toast if one is due. Opacity serves as state here: the
 * waiter's tells whether he has already arrived, and the bottle's decides whether its label can be
 * tapped.
 */
#include "chapters/night_town/TableOverThere1.h"

#include <utility>

#include "chapters/night_town/BottleLabel1.h"
#include "chapters/night_town/Counter1.h"
#include "chapters/night_town/TableOverThereBell1.h"
#include "chapters/night_town/TableView1.h"
#include "chapters/night_town/WaiterCork1.h"
#include "chapters/night_town/WaiterWalk.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "data/ProgressManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "framework/GameManager.h"
#include "framework/SoundManager.h"

namespace {

bool complete(int condition) { return ProgressManager::isComplete(condition); }
}  // namespace

TableOverThere1* TableOverThere1::create() { return engine::finishCreate(new TableOverThere1()); }

bool TableOverThere1::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{woman, "woman"}, {chair, "chair"}, {glass1, "glass1"}, {glass2, "glass2"},
                         {juice, "juice"}, {waiter, "waiter"}, {waiterBottle, "waiter/waiter_bottle"},
                         {cheersLeft, "cheers_left"}, {cheersRight, "cheers_right"}, {bar, "bar"},
                         {waiterTouch, "waiter_touch"}, {table, "table"}, {left, "left"},
                         {bottleTable, "bottle_table"}, {barWaiter, "bar_waiter"}, {man, "man"},
                         {bottleTableTouch, "bottle_table_touch"}}))
        return false;
    // A waiter who is already here starts opaque, so loadLayer does not play his arrival.
    // Otherwise he starts at 0, and the first pass that finds him at OVER walks him in.
    waiter->setOpacity(TableView1::WaiterPosition == TableView1::OVER ? 255 : 0);
    TableOverThere1* self = this;
    setWidgetEvent(bar, [self] { self->showNextLayer(Counter1::create()); });
    setWidgetEvent(waiterTouch, [self] { self->showNextLayer(WaiterCork1::create()); });
    setWidgetEvent(table, [self] { self->showNextLayer(TableOverThereBell1::create()); });
    setWidgetEvent(bottleTableTouch, [self] { self->showNextLayer(BottleLabel1::create()); });
    endCloseUp("TableOverThere1");
    return true;
}

void TableOverThere1::loadLayer() {
    const bool atOver = TableView1::WaiterPosition == TableView1::OVER;
    const bool opened = ProgressManager::isUsed(ItemIds::CORKSCREW);
    // Both are needed: the heel parts used and the rifle taken. Either one alone leaves the left
    // figure hidden.
    const bool seated = ProgressManager::isUsed(ItemIds::HEEL_PARTS) && ProgressManager::isGot(ItemIds::RIFLE);
    woman->setVisible(!complete(ConditionIds::WOMAN_MOVED));
    chair->setVisible(complete(ConditionIds::COUNTER_PLATES_SOLVED));
    juice->setVisible(complete(ConditionIds::COUNTER_JUICE_SOLVED));
    waiterBottle->setVisible(!opened);
    cheersLeft->setVisible(seated && !complete(ConditionIds::TOAST_PLAYED));
    cheersRight->setVisible(!complete(ConditionIds::TOAST_PLAYED));
    // He can be tapped only while he stands here with the bottle still corked.
    waiterTouch->setVisible(atOver && !opened);
    // The way to the bell is open only while the waiter is elsewhere.
    table->setVisible(!atOver);
    left->setVisible(seated);
    // On the pass that starts the toast this still gives 0, which is where the fade in toast
    // begins. Later passes go straight to full glasses.
    glass1->setOpacity(complete(ConditionIds::TOAST_PLAYED) ? 255 : 0);
    glass2->setOpacity(complete(ConditionIds::TOAST_PLAYED) ? 255 : 0);
    bottleTable->setOpacity(opened ? 255 : 0);
    barWaiter->setVisible(TableView1::WaiterPosition == TableView1::COUNTER);
    man->setVisible(complete(ConditionIds::COUNTER_PLATES_SOLVED));
    // Reads the opacity set just above, so it is true exactly when the corkscrew has been used.
    bottleTableTouch->setVisible(bottleTable->getOpacity() == 255);
    bar->setVisible(complete(ConditionIds::TOAST_PLAYED));

    // Only an opacity of exactly 0 starts the walk; a waiter partly or fully faded in is left
    // alone by a redraw.
    if (!atOver)
        waiter->setOpacity(0);
    else if (waiter->getOpacity() == 0)
        WaiterWalk::arrive(this, {waiter});

    // Kept last: toast completes TOAST_PLAYED, and had that happened before the lines above, they
    // would have hidden the raised glasses and shown the final picture with nothing left to fade.
    if (opened && left->isVisible() && !complete(ConditionIds::TOAST_PLAYED)) toast();
}

void TableOverThere1::toast() {
    // Recorded before the animation, so that leaving early never plays it again.
    ProgressManager::getInstance()->complateCondition(ConditionIds::TOAST_PLAYED);
    auto* game = GameManager::getInstance();
    // Touches and buttons are held off, so no other view is opened over the animation.
    game->beginIgnoringInteractionEvents(TOAST_BLOCK);
    game->hiddenButtons(TOAST_BLOCK);
    TableOverThere1* self = this;
    // The action runs on this layer, which is also what the plain self pointer refers to.
    runAction(engine::Sequence::create(engine::DelayTime::create(TOAST_DELAY), engine::CallFunc::create([self] {
        // The raised glasses fade out while the ones on the table fade in over the same time, so
        // the two pairs cross over.
        self->cheersLeft->runAction(engine::FadeOut::create(TOAST_FADE));
        self->cheersRight->runAction(engine::FadeOut::create(TOAST_FADE));
        self->glass1->runAction(engine::FadeIn::create(TOAST_FADE));
        self->glass2->runAction(engine::FadeIn::create(TOAST_FADE));
        // This pass hid the bar because the toast was not yet recorded, so it is shown here
        // without waiting for another loadLayer.
        self->bar->setVisible(true);
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::CHEERS, 1.0f);
    })));
}
