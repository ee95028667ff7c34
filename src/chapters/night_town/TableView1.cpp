/*
 * Draws the restaurant from stored progress and from WaiterPosition, and routes taps to the tables
 * or the waiter. Visibility is recomputed in full on each redraw. The centre waiter is the
 * exception: his opacity also serves as state, telling a waiter who already stands there from one
 * who has still to walk in. init sets that opacity before the first redraw, and loadLayer relies
 * on it.
 */
#include "chapters/night_town/TableView1.h"

#include "chapters/night_town/TableCenterBell1.h"
#include "chapters/night_town/TableLeft1.h"
#include "chapters/night_town/TableOverThere1.h"
#include "chapters/night_town/TableRight1.h"
#include "chapters/night_town/Waiter1.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "data/ProgressManager.h"
#include "chapters/night_town/WaiterWalk.h"
#include "engine/base/Create.h"

// Static, so the position outlasts this close-up and the bells can change it from their own
// layers.
std::string TableView1::WaiterPosition = TableView1::CENTER;

namespace {

bool complete(int condition) { return ProgressManager::isComplete(condition); }
}  // namespace

TableView1* TableView1::create() { return engine::finishCreate(new TableView1()); }

bool TableView1::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{womanRight, "woman_right"}, {manCenter, "man_center"}, {chicken, "chicken"},
                         {waiterCenter, "waiter_center"}, {waiterOver, "waiter_over"}, {manOver, "man_over"},
                         {leftWoman, "left_woman"}, {shaker, "shaker"}, {womanOver, "woman_over"}, {scope, "scope"},
                         {stick, "stick"}, {juice, "juice"}, {cheersLeft, "cheers_left"},
                         {cheersRight, "cheers_right"}, {bottleTable, "bottle_table"},
                         {bottleWaiter, "bottle_waiter"}, {left, "left"}, {over, "over"}, {right, "right"},
                         {table, "table"}}))
        return false;
    TableView1* self = this;
    // Only the fully present centre waiter takes the left of the scene to his own close-up.
    setWidgetEvent(left, [self] {
        // Anything below 255 counts as absent, so a tap during his fade-in still leads to the left
        // table.
        if (self->waiterCenter->getOpacity() == 255)
            self->showNextLayer(Waiter1::create());
        else
            self->showNextLayer(TableLeft1::create());
    });
    setWidgetEvent(over, [self] { self->showNextLayer(TableOverThere1::create()); });
    setWidgetEvent(right, [self] { self->showNextLayer(TableRight1::create()); });
    setWidgetEvent(table, [self] { self->showNextLayer(TableCenterBell1::create()); });
    // Sets the starting opacity so that opening the view doesn't replay the walk: at "Center" he
    // begins at 255 and loadLayer returns before arrive; elsewhere he begins at 0, ready to walk
    // in later.
    waiterCenter->setOpacity(WaiterPosition == CENTER ? 255 : 0);
    endCloseUp("TableView1");
    return true;
}

void TableView1::loadLayer() {
    const bool atCenter = WaiterPosition == CENTER;
    const bool atOver = WaiterPosition == OVER;
    // He holds the bottle only at the far table and only until the corkscrew is used; from then on
    // bottleTable shows it instead.
    bottleWaiter->setVisible(atOver && !ProgressManager::isUsed(ItemIds::CORKSCREW));
    womanRight->setVisible(complete(ConditionIds::WOMAN_MOVED));
    // One condition places the man: here before the counter plates are solved, at the far table
    // (manOver) after. WOMAN_MOVED does the same for womanOver and womanRight, so neither guest is
    // drawn twice.
    manCenter->setVisible(!complete(ConditionIds::COUNTER_PLATES_SOLVED));
    chicken->setVisible(complete(ConditionIds::HEXAGON_SOLVED) && !ProgressManager::isGot(ItemIds::CHICKEN));
    manOver->setVisible(complete(ConditionIds::COUNTER_PLATES_SOLVED));
    leftWoman->setVisible(ProgressManager::isUsed(ItemIds::HEEL_PARTS) && ProgressManager::isGot(ItemIds::RIFLE));
    shaker->setVisible(WaiterPosition == COUNTER);
    womanOver->setVisible(!complete(ConditionIds::WOMAN_MOVED));
    waiterOver->setVisible(atOver);
    scope->setVisible(atCenter && !ProgressManager::isGot(ItemIds::SCOPE));
    stick->setVisible(!ProgressManager::isGot(ItemIds::STICK));
    juice->setVisible(complete(ConditionIds::COUNTER_JUICE_SOLVED));
    cheersLeft->setVisible(ProgressManager::isUsed(ItemIds::HEEL_PARTS) && ProgressManager::isGot(ItemIds::SCOPE) &&
                           !complete(ConditionIds::TOAST_PLAYED));
    cheersRight->setVisible(!complete(ConditionIds::TOAST_PLAYED));
    // The right table can be tapped only once the man has left the centre. This reads the flag set
    // above, so it must stay after manCenter's line.
    right->setVisible(!manCenter->isVisible());
    bottleTable->setVisible(ProgressManager::isUsed(ItemIds::CORKSCREW));

    if (!atCenter) {
        // Zero marks him as gone; the next redraw with the position back at "Center" finds it and
        // starts the walk.
        waiterCenter->setOpacity(0);
        return;
    }
    // Any other opacity means he is standing there or already fading in, so a further redraw
    // doesn't start the walk again.
    if (waiterCenter->getOpacity() != 0) return;
    // Called back with the centre bell: he walks in, scope in hand.
    scope->setOpacity(0);
    // The scope is passed along even when it has been taken; its visible flag, set above, still
    // keeps it hidden then.
    WaiterWalk::arrive(this, {waiterCenter, scope});
}
