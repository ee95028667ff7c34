/*
 * Sends a tap on the boat to the water, the line or the box, depending on whether the rod and the
 * scissors have been used. loadLayer() shows either the line or the box, and tapBoat() reads that
 * visibility back.
 */
#include "chapters/beach/Boat18.h"

#include "chapters/beach/BoatBox18.h"
#include "chapters/beach/BoatSea18.h"
#include "chapters/beach/BoatYarn18.h"
#include "data/ItemIds.h"
#include "data/ProgressManager.h"
#include "engine/base/Create.h"

Boat18* Boat18::create() { return engine::finishCreate(new Boat18()); }

bool Boat18::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{touchWidget, "touch"}, {box, "box"}, {fishing, "fishing"}})) return false;
    Boat18* self = this;
    setWidgetEvent(touchWidget, [self] { self->tapBoat(); });
    setNextLayerEvent(box, [] { return BoatBox18::create(); });
    endCloseUp();
    return true;
}

void Boat18::tapBoat() {
    if (!ProgressManager::isUsed(ItemIds::BEACH_FISHING_ROD)) {
        // With the line already cut, neither branch applies; the box answers through its own
        // event.
        showNextLayer(BoatSea18::create());
    } else if (fishing->isVisible()) {
        showNextLayer(BoatYarn18::create());
    }
}

void Boat18::loadLayer() {
    const bool cut = ProgressManager::isUsed(ItemIds::BEACH_SCISSORS);
    box->setVisible(cut);
    fishing->setVisible(!cut);
}
