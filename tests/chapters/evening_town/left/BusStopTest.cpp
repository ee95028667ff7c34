// The bus stop of view 23: the man's bag before the departure, the departure the mop head starts
// (its timeline, the pop under the black fade only while the stop is on top, back during it), and
// the pug's bench after it.

#include "LeftFixture.h"
#include "chapters/day_town/BusStation15.h"
#include "chapters/evening_town/BusBag23.h"
#include "chapters/evening_town/BusStation23.h"
#include "chapters/evening_town/PugChair23.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "engine/ui/ImageView.h"

namespace eveningleft {
namespace {

// The stop decides on its first redraw whether the bus departs: the mop head has to be used and
// the departure not yet recorded. It then records the departure at once, while the scene itself
// still plays for more than 13 s and ends by popping the stop. The tests step along that timeline,
// interrupt it by going back or by opening the bag, and come in again to see that it does not run
// twice. Afterwards the bench takes the man's place and leads to the pug.
const char* const STATION = "BusStation23";
const char* const BAG = "BusBag23";
const char* const PUG = "PugChair23";

class BusStopTest : public LeftTest {
protected:
    static std::string busPicture() {
        // The cast gives null both for a missing node and for one that is no image view, so one
        // check covers the two cases.
        auto* bus = dynamic_cast<engine::ui::ImageView*>(nodeIn(STATION, "bus"));
        return bus ? bus->getRenderFile() : "";
    }
    static float busX() {
        engine::Node* bus = nodeIn(STATION, "bus");
        return bus ? bus->getPosition().x : -1.0f;
    }
    void expectAfterDeparture() {
        // The people are judged by opacity because the departure fades them out; the man and the
        // bench are switched by visibility.
        EXPECT_EQ(opacityIn(STATION, "people"), 0);
        EXPECT_FALSE(shownIn(STATION, "man"));
        EXPECT_TRUE(shownIn(STATION, "bench"));
    }
};

TEST_F(BusStopTest, FromTheRoomBeforeTheMopHeadTheBagGivesItAndNothingLeaves) {
    startEvening();
    ASSERT_TRUE(tapWall(LEFT, "station", 0.3));
    ASSERT_TRUE(onTop(STATION));
    EXPECT_EQ(opacityIn(STATION, "people"), 255);
    EXPECT_TRUE(shownIn(STATION, "man"));
    EXPECT_FALSE(shownIn(STATION, "bench"));
    ASSERT_TRUE(tapIn(STATION, "man", 0.3));
    ASSERT_TRUE(onTop(BAG));
    EXPECT_FALSE(shownIn(BAG, "item")) << "inside the shut bag";
    ASSERT_TRUE(tapIn(BAG, "touch", 0.2));
    EXPECT_TRUE(shownIn(BAG, "open"));
    EXPECT_FALSE(shownIn(BAG, "touch"));
    EXPECT_EQ(played(SM::DOOR_OPEN_LIGHT), 1);
    ASSERT_TRUE(takeable(BAG, "item"));
    ASSERT_TRUE(tapIn(BAG, "item", 0.5));
    EXPECT_TRUE(got(ItemIds::MOP_TIP));
    closeItemView();
    back(0.5);
    ASSERT_TRUE(onTop(STATION));
    // Held but not used: still no departure.
    EXPECT_FALSE(complete(ConditionIds::EVENING_BUS_LEFT));
    // This outlasts a whole departure, which would have popped the stop after about 13.7 s.
    seconds(15.0);
    EXPECT_TRUE(onTop(STATION));
    ASSERT_TRUE(tapIn(STATION, "man", 0.3));
    ASSERT_TRUE(tapIn(BAG, "touch", 0.2));
    EXPECT_TRUE(shownIn(BAG, "open")) << "a new bag starts shut and opens again";
    EXPECT_FALSE(shownIn(BAG, "item")) << "taken";
}

TEST_F(BusStopTest, TheDepartureRunsOnItsTimelineAndThePopFollowsTheFade) {
    startEvening({{ItemIds::MOP_TIP}, {}}, {ItemIds::MOP_TIP});
    // The depth is taken before the stop is added, so being back at this value means that the stop
    // alone has been popped.
    const size_t below = depth();
    game()->addObjectLayer(BusStation23::create());
    // The condition is already set although the bus has not moved. The man is still shown because
    // this redraw chose the old look first, and the departure plays out in it.
    EXPECT_TRUE(complete(ConditionIds::EVENING_BUS_LEFT)) << "recorded by the first redraw";
    EXPECT_TRUE(shownIn(STATION, "man")) << "the look is set before the record";
    EXPECT_FALSE(shownIn(STATION, "bench"));
    const float start = busX();
    seconds(2.9);
    // The checks at 2.9 s and 3.1 s enclose the change of picture at about 3 s; until then the bus
    // keeps its starting place.
    EXPECT_NE(busPicture(), BusStation15::BUS_PICTURE);
    EXPECT_FLOAT_EQ(busX(), start);
    seconds(0.2);  // 3.1 s
    EXPECT_EQ(busPicture(), BusStation15::BUS_PICTURE);
    seconds(3.0);  // 6.1 s: the bus stands
    EXPECT_NEAR(busX(), BusStation15::STOP_X, 0.5f);
    EXPECT_EQ(opacityIn(STATION, "people"), 255);
    seconds(1.0);  // 7.1 s: fading
    // Both bounds are needed: strictly between 0 and 255 shows a fade in progress, not a sudden
    // switch.
    EXPECT_GT(opacityIn(STATION, "people"), 0);
    EXPECT_LT(opacityIn(STATION, "people"), 255);
    seconds(1.0);  // 8.1 s
    EXPECT_EQ(opacityIn(STATION, "people"), 0);
    seconds(3.0);  // 11.1 s: gone
    EXPECT_NEAR(busX(), BusStation15::GONE_X, 0.5f);
    EXPECT_TRUE(onTop(STATION));
    seconds(2.3);  // 13.4 s: black, still there
    EXPECT_TRUE(onTop(STATION));
    // The pop falls between 13.4 s and 13.7 s, when the screen is already black.
    seconds(0.3);  // 13.7 s
    EXPECT_EQ(depth(), below);
    seconds(1.5);
    EXPECT_TRUE(faultLines().empty());
    // Again from the room: the new look and no second departure.
    ASSERT_TRUE(tapWall(LEFT, "station", 0.3));
    expectAfterDeparture();
    seconds(16.0);
    EXPECT_TRUE(onTop(STATION));
    EXPECT_NE(busPicture(), BusStation15::BUS_PICTURE);
}

TEST_F(BusStopTest, BackDuringTheDepartureLosesItAndTheNextStopShowsTheNewLook) {
    startEvening({{ItemIds::MOP_TIP}, {}}, {ItemIds::MOP_TIP});
    const size_t below = depth();
    ASSERT_TRUE(tapWall(LEFT, "station", 0.3));
    ASSERT_TRUE(complete(ConditionIds::EVENING_BUS_LEFT));
    // Some 4.3 s have passed since the tap, so the player leaves while the bus is still on its way
    // to the stop.
    seconds(4.0);
    back(0.5);
    EXPECT_EQ(depth(), below);
    // The time since the tap comes to about 16.8 s, well past the moment at which the pop was due.
    seconds(12.0);
    EXPECT_EQ(depth(), below) << "nothing of the lost departure pops the room's next layer";
    ASSERT_TRUE(tapWall(LEFT, "station", 0.3));
    // The record made at the first redraw counts even though the scene was cut short, so the new
    // look appears and no departure follows.
    expectAfterDeparture();
    seconds(15.0);
    EXPECT_TRUE(onTop(STATION));
}

TEST_F(BusStopTest, ABagOpenedDuringTheDepartureIsNotPoppedByIt) {
    startEvening({{ItemIds::MOP_TIP}, {}}, {ItemIds::MOP_TIP});
    ASSERT_TRUE(tapWall(LEFT, "station", 0.3));
    ASSERT_TRUE(tapIn(STATION, "man", 0.3));
    ASSERT_TRUE(onTop(BAG));
    // The pop falls due during this wait while the bag is on top. It would take away the bag if
    // the stop did not look first whether it is the top layer itself.
    seconds(16.0);
    EXPECT_TRUE(onTop(BAG));
    back(0.5);
    ASSERT_TRUE(onTop(STATION));
    expectAfterDeparture();
    // Coming back from the bag redraws the stop, and with the condition recorded that must not
    // start another departure.
    seconds(16.0);
    EXPECT_TRUE(onTop(STATION)) << "the departure ran once";
}

TEST_F(BusStopTest, ThePugOnTheBenchAnswersAtMostOnceASecond) {
    // With the departure already recorded, the stop shows the bench from the start and no timeline
    // has to be waited for.
    startEvening({{ItemIds::MOP_TIP}, {ConditionIds::EVENING_BUS_LEFT}}, {ItemIds::MOP_TIP});
    ASSERT_TRUE(tapWall(LEFT, "station", 0.3));
    ASSERT_TRUE(tapIn(STATION, "bench", 0.3));
    ASSERT_TRUE(onTop(PUG));
    ASSERT_TRUE(tapIn(PUG, "touch", 0.1));
    EXPECT_EQ(played(SM::PUG), 1);
    // The pause works by hiding the touch node: while it is hidden a tap finds nothing to hit, and
    // the sound count stays at 1.
    EXPECT_FALSE(shownIn(PUG, "touch"));
    EXPECT_FALSE(tapIn(PUG, "touch", 0.5)) << "no touch to hit within the second";
    EXPECT_EQ(played(SM::PUG), 1);
    seconds(0.5);
    EXPECT_TRUE(shownIn(PUG, "touch"));
    ASSERT_TRUE(tapIn(PUG, "touch", 0.1));
    EXPECT_EQ(played(SM::PUG), 2);
}

}  // namespace
}  // namespace eveningleft
