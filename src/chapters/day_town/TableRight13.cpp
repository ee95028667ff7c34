/*
 * Shows the waiter, whose touch area leads to Bottle13, and three pictures that depend on the
 * corkscrew.
 */
#include "chapters/day_town/TableRight13.h"

#include "chapters/day_town/Bottle13.h"
#include "data/ItemIds.h"
#include "data/ProgressManager.h"
#include "engine/base/Create.h"

TableRight13* TableRight13::create() { return engine::finishCreate(new TableRight13()); }

bool TableRight13::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{waiter, "waiter"}, {corkEmpty, "cork_empty"}, {juice, "juice"}, {woman, "woman"}}))
        return false;
    setNextLayerEvent(waiter, [] { return Bottle13::create(); });
    endCloseUp();
    return true;
}

// One flag drives all three pictures, so the empty cork, the juice and the woman appear together;
// the waiter is left as he is.
void TableRight13::loadLayer() {
    const bool corked = ProgressManager::isUsed(ItemIds::DAY_CORKSCREW);
    for (engine::ui::Widget* w : {corkEmpty, juice, woman}) w->setVisible(corked);
}
