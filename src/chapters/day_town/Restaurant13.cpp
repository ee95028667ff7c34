#include "chapters/day_town/Restaurant13.h"

#include "chapters/day_town/Counter13.h"
#include "chapters/day_town/TableCenterBell13.h"
#include "chapters/day_town/TableLeft13.h"
#include "chapters/day_town/TableRight13.h"
#include "chapters/day_town/WaiterCenter13.h"
#include "chapters/night_town/WaiterWalk.h"
#include "data/ItemIds.h"
#include "data/ProgressManager.h"
#include "engine/base/Create.h"

std::string Restaurant13::WaiterPosition = Restaurant13::CENTER;

Restaurant13* Restaurant13::create() { return engine::finishCreate(new Restaurant13()); }

bool Restaurant13::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{right, "right"},
                         {left, "left"},
                         {center, "center"},
                         {counter, "counter"},
                         {waiterCenter, "waiter_center"},
                         {shaker, "shaker"},
                         {empty, "empty"},
                         {womanCenter, "woman_center"},
                         {womanLeft, "woman_left"}}))
        return false;
    // Only the arrival fade raises it from here on: 0 means he was elsewhere when the hub was built.
    waiterCenter->setOpacity(waiterAtCenter() ? 255 : 0);
    setNextLayerEvent(right, [] { return TableRight13::create(); });
    engine::ui::Widget* waiter = waiterCenter;
    setNextLayerEvent(left, [waiter]() -> ObjectLayer* {
        if (waiter->getOpacity() == 255) return WaiterCenter13::create();
        return TableLeft13::create();
    });
    setNextLayerEvent(center, [] { return TableCenterBell13::create(); });
    setNextLayerEvent(counter, [] { return Counter13::create(); });
    endCloseUp();
    return true;
}

void Restaurant13::loadLayer() {
    shaker->setVisible(waiterAtCounter());
    const bool corked = ProgressManager::isUsed(ItemIds::DAY_CORKSCREW);
    womanLeft->setVisible(corked);
    womanCenter->setVisible(!corked);
    empty->setVisible(!waiterAtCounter());
    if (waiterAtCenter() && waiterCenter->getOpacity() == 0) WaiterWalk::arrive(this, {waiterCenter});
    else if (!waiterAtCenter()) waiterCenter->setOpacity(0);
}
