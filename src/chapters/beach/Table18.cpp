/*
 * Stages the café table around the waiter's arrival. loadLayer sets pictures from progress and
 * starts his walk once after the bell; the table's tap handler later reads his opacity to choose
 * between his hand and the bell. Opacity is thus state as well as looks.
 */
#include "chapters/beach/Table18.h"

#include "chapters/beach/MenuSign18.h"
#include "chapters/beach/TableBell18.h"
#include "chapters/beach/WaiterHand18.h"
#include "chapters/night_town/WaiterWalk.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "data/ProgressManager.h"
#include "engine/base/Create.h"

Table18* Table18::create() { return engine::finishCreate(new Table18()); }

bool Table18::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{icepick, "icepick"}, {table, "table"}, {board, "board"}, {man, "man"},
                         {scissors, "scissors"}, {waiter, "waiter"}}))
        return false;
    Table18* self = this;
    // The waiter's presence is his picture's opacity: only a waiter fully there hands anything.
    setNextLayerEvent(table, [self]() -> ObjectLayer* {
        if (self->waiter->getOpacity() == 255) return WaiterHand18::create();
        return TableBell18::create();
    });
    setNextLayerEvent(board, [] { return MenuSign18::create(); });
    setItemEvent(ItemIds::BEACH_SCISSORS, scissors);
    endCloseUp();
    return true;
}

void Table18::loadLayer() {
    const bool here = ProgressManager::isComplete(ConditionIds::CAFE_WAITER_CAME);
    // Needs the arrival recorded by an earlier load; on the load that starts the walk, here is
    // still false, so ice pick and waiter both begin at 0.
    icepick->setOpacity(!ProgressManager::isGot(ItemIds::ICE_PICK) && here ? 255 : 0);
    const bool chalkUsed = ProgressManager::isUsed(ItemIds::BEACH_CHALK);
    man->setVisible(!chalkUsed);
    scissors->setVisible(chalkUsed && !ProgressManager::isGot(ItemIds::BEACH_SCISSORS));
    // He stays from his arrival until the bar's bell is rung; after that the table leads to the
    // bell again.
    waiter->setOpacity(here && !ProgressManager::isComplete(ConditionIds::BAR_BELL_RUNG) ? 255 : 0);
    if (ProgressManager::isComplete(ConditionIds::CAFE_BELL_RUNG) && !here) {
        // Recorded before his walk, so leaving meanwhile still finds him there.
        ProgressManager::getInstance()->complateCondition(ConditionIds::CAFE_WAITER_CAME);
        WaiterWalk::arrive(this, {waiter, icepick});
    }
}
