/*
 * Draws the bus stop from two progress flags and starts the bus's departure from a redraw. init
 * wires the man to his bag and the bench to the pug's chair, and loadLayer decides which of the
 * two shows. With the mop tip used and the bus still there, the departure runs on through depart
 * to close.
 */
#include "chapters/evening_town/BusStation23.h"

#include "chapters/day_town/BusStation15.h"
#include "chapters/evening_town/BusBag23.h"
#include "chapters/evening_town/PugChair23.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "engine/base/Create.h"
#include "engine/ui/ImageView.h"
#include "framework/LayerDress.h"

BusStation23* BusStation23::create() { return engine::finishCreate(new BusStation23()); }

BusStation23::~BusStation23() { LayerDress::forgetTexture(bus); }

bool BusStation23::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{bench, "bench"}, {people, "people"}, {bus, "bus"}, {man, "man"}})) return false;
    setNextLayerEvent(man, [] { return BusBag23::create(); });
    setNextLayerEvent(bench, [] { return PugChair23::create(); });
    endCloseUp();
    return true;
}

void BusStation23::loadLayer() {
    // Read before the departure is recorded below, so the redraw that starts it still draws the
    // people and the man; the bench shows from the next redraw on.
    const bool gone = ProgressManager::isComplete(ConditionIds::EVENING_BUS_LEFT);
    people->setOpacity(gone ? 0 : 255);
    bench->setVisible(gone);
    man->setVisible(!gone);
    if (ProgressManager::isUsed(ItemIds::MOP_TIP) && !gone) {
        // Recorded before the wait: no later redraw starts a second departure.
        ProgressManager::getInstance()->complateCondition(ConditionIds::EVENING_BUS_LEFT);
        BusStation23* self = this;
        after(DEPARTURE_DELAY, [self] { self->depart(); });
    }
}

void BusStation23::depart() {
    BusStation23* self = this;
    BusStation15::playDeparture(bus, people, PEOPLE_WAIT, [self] { self->close(); });
}
