/*
 * Shows a table whose guest and counter exchange places once the bell condition is complete, and
 * links to two further close-ups. init binds the widgets and their targets; loadLayer derives what
 * is visible from saved progress alone, so no state is kept here.
 */
#include "chapters/evening_town/TableOver21.h"

#include "chapters/evening_town/Counter21.h"
#include "chapters/evening_town/TableOverDish21.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "data/ProgressManager.h"
#include "engine/base/Create.h"

TableOver21* TableOver21::create() { return engine::finishCreate(new TableOver21()); }

bool TableOver21::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets(
            {{juice, "juice"}, {table, "table"}, {woman, "woman"}, {worm, "worm"}, {counter, "counter"}}))
        return false;
    setNextLayerEvent(table, [] { return TableOverDish21::create(); });
    setNextLayerEvent(counter, [] { return Counter21::create(); });
    endCloseUp();
    return true;
}

void TableOver21::loadLayer() {
    const bool rung = ProgressManager::isComplete(ConditionIds::RIGHT_TABLE_BELL_RUNG);
    juice->setVisible(ProgressManager::isComplete(ConditionIds::EVENING_COUNTER_JUICE_SOLVED));
    worm->setVisible(!ProgressManager::isGot(ItemIds::WORM));
    // Guest and counter are exact opposites, so the counter cannot be seen while she sits there.
    woman->setVisible(!rung);
    counter->setVisible(rung);
}
