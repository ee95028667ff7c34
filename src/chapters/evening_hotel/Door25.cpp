/*
 * Opens Table25 from the door and hides the donuts in loadLayer once they are got; "touch" stays
 * local because only init needs it.
 */
#include "chapters/evening_hotel/Door25.h"

#include "chapters/evening_hotel/Table25.h"
#include "data/ItemIds.h"
#include "engine/base/Create.h"

Door25* Door25::create() { return engine::finishCreate(new Door25()); }

bool Door25::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    engine::ui::Widget* touch = nullptr;
    if (!requireWidgets({{touch, "touch"}, {donuts, "donuts"}})) return false;
    setNextLayerEvent(touch, [] { return Table25::create(); });
    endCloseUp();
    return true;
}

void Door25::loadLayer() { donuts->setVisible(!ProgressManager::isGot(ItemIds::DOUGHNUTS)); }
