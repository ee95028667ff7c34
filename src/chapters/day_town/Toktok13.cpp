#include "chapters/day_town/Toktok13.h"

#include "chapters/day_town/Restaurant13.h"
#include "chapters/day_town/ToktokNumber13.h"
#include "data/ItemIds.h"
#include "data/ProgressManager.h"
#include "engine/base/Create.h"

Toktok13* Toktok13::create() { return engine::finishCreate(new Toktok13()); }

bool Toktok13::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    engine::ui::Widget* number = nullptr;
    engine::ui::Widget* item = nullptr;
    if (!requireWidgets({{number, "number"},
                         {item, "item"},
                         {oldFace, "close"},
                         {writing, "open"},
                         {shaker, "shaker"},
                         {waiterCenter, "waiter_center"},
                         {woman, "woman"}}))
        return false;
    setNextLayerEvent(number, [] { return ToktokNumber13::create(); });
    setItemEvent(ItemIds::PIZZA_LIFT, item);
    endCloseUp();
    return true;
}

void Toktok13::loadLayer() {
    oldFace->setVisible(!ProgressManager::isUsed(ItemIds::BOARD_CLEANER));
    writing->setVisible(ProgressManager::isUsed(ItemIds::CHALK));
    shaker->setVisible(Restaurant13::waiterAtCounter());
    waiterCenter->setVisible(Restaurant13::waiterAtCenter());
    woman->setVisible(!ProgressManager::isUsed(ItemIds::DAY_CORKSCREW));
}
