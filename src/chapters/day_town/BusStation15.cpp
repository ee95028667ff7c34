/*
 * Switches the bus stop between two states, people waiting and bus gone, by one recorded
 * condition. A load draws the state, then recordDeparture() may turn it over and start the delayed
 * depart(), which hands the widgets to the shared playDeparture() and closes the layer at its end.
 */
#include "chapters/day_town/BusStation15.h"

#include "chapters/day_town/BusBag15.h"
#include "chapters/day_town/BusStationSignView15.h"
#include "chapters/day_town/PugView15.h"
#include "chapters/day_town/WomanMap15.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "data/ProgressManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "engine/ui/ImageView.h"
#include "framework/LayerDress.h"

BusStation15* BusStation15::create() { return engine::finishCreate(new BusStation15()); }

BusStation15::~BusStation15() { LayerDress::forgetTexture(people); }

bool BusStation15::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets(
            {{touchWidget, "touch"}, {people, "people"}, {bus, "bus"}, {sign, "sign"}, {silver, "silver"}}))
        return false;
    setNextLayerEvent(sign, [] { return BusStationSignView15::create(); });
    setNextLayerEvent(touchWidget, [] { return PugView15::create(); });
    BusStation15* self = this;
    // The target is chosen at the moment of the tap, not here in init, so the same spot leads to
    // the bag before the departure and to the map after it.
    setNextLayerEvent(silver, [self]() -> ObjectLayer* {
        if (self->peopleWait()) return BusBag15::create();
        return WomanMap15::create();
    });
    endCloseUp();
    return true;
}

// Only full opacity counts: once the fade has brought the picture to 254, the people are treated
// as gone.
bool BusStation15::peopleWait() const { return people->getOpacity() == 255; }

void BusStation15::loadLayer() {
    // Read before recordDeparture() below, so the load that records the departure still draws the
    // people and hides the sign, and the animation has something to fade.
    const bool gone = ProgressManager::isComplete(ConditionIds::DAY_BUS_LEFT);
    people->setOpacity(gone ? 0 : 255);
    sign->setVisible(gone);
    touchWidget->setVisible(gone);
    // Recorded before the wait: no later redraw starts a second departure.
    if (recordDeparture()) {
        BusStation15* self = this;
        after(DEPARTURE_DELAY, [self] { self->depart(); });
    }
}

bool BusStation15::recordDeparture() {
    // Once the condition is complete this returns false, so a caller gets true only for the call
    // that recorded it.
    if (!ProgressManager::isUsed(ItemIds::DAY_AIR_PUMP) || ProgressManager::isComplete(ConditionIds::DAY_BUS_LEFT))
        return false;
    ProgressManager::getInstance()->complateCondition(ConditionIds::DAY_BUS_LEFT);
    return true;
}

void BusStation15::depart() {
    BusStation15* self = this;
    playDeparture(bus, people, PEOPLE_WAIT, [self] { self->close(); });
}

void BusStation15::playDeparture(engine::ui::ImageView* bus, engine::ui::Widget* people, float peopleWait,
                                 std::function<void()> gone) {
    bus->loadTexture(BUS_PICTURE);
    people->runAction(
        engine::Sequence::create(engine::DelayTime::create(peopleWait), engine::FadeOut::create(PEOPLE_FADE)));
    // With the station's own wait of 3.5 s, the bus arrives at 3 s, the people fade from 3.5 to
    // 4.5 s while it stands, it pulls out at 5 s and the callback comes at 8 s.
    bus->runAction(engine::Sequence::create(
        engine::EaseOut::create(engine::MoveTo::create(DRIVE_TIME, engine::Vec2(STOP_X, BUS_Y)), 1.0f),
        engine::DelayTime::create(STAND_TIME),
        engine::EaseIn::create(engine::MoveTo::create(DRIVE_TIME, engine::Vec2(GONE_X, BUS_Y)), 2.0f),
        engine::CallFunc::create([bus, gone] {
            LayerDress::forgetTexture(bus);
            gone();
        })));
}
