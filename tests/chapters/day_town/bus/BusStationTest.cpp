// The bus stop: the people's bag before the bus leaves, the departure the air pump starts (its
// timeline, the pop under the black fade only while the station is on top), and the station,
// sign and map after it.

#include "BusFixture.h"
#include "chapters/day_town/BusBag15.h"
#include "chapters/day_town/BusStation15.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "engine/ui/ImageView.h"

namespace bustest {
namespace {

using SM = SoundManager::fileName;
const char* const STATION = "BusStation15";
const char* const BAG = "BusBag15";

class BusStationTest : public BusTest {
protected:
    // The pump used on the bus's tire in this run, as the tire's close-up uses it before it
    // pushes the station (a start that finds it used records the departure itself).
    static void pumpTheTire() {
        Item* pump = ItemManager::getInstance()->getItem(ItemIds::DAY_AIR_PUMP);
        pump->obtainItem();
        pump->use();
    }
    static std::string busPicture() {
        auto* bus = dynamic_cast<engine::ui::ImageView*>(nodeIn(STATION, "bus"));
        return bus ? bus->getRenderFile() : "";
    }
    static float busX() {
        engine::Node* bus = nodeIn(STATION, "bus");
        return bus ? bus->getPosition().x : -1.0f;
    }
};

TEST_F(BusStationTest, BeforeTheDepartureTheBagGivesTheHandle) {
    openDay<BusStation15>();
    EXPECT_EQ(opacityIn(STATION, "people"), 255);
    EXPECT_FALSE(shownIn(STATION, "sign"));
    EXPECT_FALSE(shownIn(STATION, "touch"));
    ASSERT_TRUE(tapIn(STATION, "silver", 0.3));
    ASSERT_TRUE(onTop(BAG));
    EXPECT_FALSE(shownIn(BAG, "item"));
    ASSERT_TRUE(tapIn(BAG, "touch", 0.2));
    EXPECT_TRUE(shownIn(BAG, "open"));
    EXPECT_EQ(played(SM::DOOR_OPEN_LIGHT), 1);
    ASSERT_TRUE(takeable(BAG, "item"));
    ASSERT_TRUE(tapIn(BAG, "item", 0.5));
    EXPECT_TRUE(got(ItemIds::DAY_AIR_PUMP_HANDLE));
    closeItemView();
    back(0.5);
    // The bag opens as often as wished; the handle, once taken, is gone.
    ASSERT_TRUE(tapIn(STATION, "silver", 0.3));
    ASSERT_TRUE(onTop(BAG));
    EXPECT_TRUE(shownIn(BAG, "touch"));
    ASSERT_TRUE(tapIn(BAG, "touch", 0.2));
    EXPECT_TRUE(shownIn(BAG, "open"));
    EXPECT_FALSE(shownIn(BAG, "item"));
    EXPECT_FALSE(complete(ConditionIds::DAY_BUS_LEFT));
}

TEST_F(BusStationTest, TheDepartureRunsOnItsTimelineAndThePopFollowsTheFade) {
    startDayTown();
    pumpTheTire();
    const size_t below = depth();
    // Pushed as the bus tire's close pushes it.
    game()->addObjectLayer(BusStation15::create());
    EXPECT_TRUE(complete(ConditionIds::DAY_BUS_LEFT)) << "recorded by the first redraw";
    const float start = busX();
    seconds(2.9);
    EXPECT_NE(busPicture(), BusStation15::BUS_PICTURE);
    EXPECT_FLOAT_EQ(busX(), start);
    seconds(0.2);
    EXPECT_EQ(busPicture(), BusStation15::BUS_PICTURE);
    seconds(3.0);  // 6.1 s: the bus stands
    EXPECT_NEAR(busX(), BusStation15::STOP_X, 0.5f);
    EXPECT_EQ(opacityIn(STATION, "people"), 255);
    seconds(1.5);  // 7.6 s
    EXPECT_EQ(opacityIn(STATION, "people"), 0);
    seconds(3.5);  // 11.1 s: gone
    EXPECT_NEAR(busX(), BusStation15::GONE_X, 0.5f);
    EXPECT_TRUE(onTop(STATION));
    seconds(2.3);  // 13.4 s: the fade is black, the station still there
    EXPECT_TRUE(onTop(STATION));
    seconds(0.3);  // 13.7 s
    EXPECT_EQ(depth(), below);
    seconds(1.5);
    EXPECT_TRUE(faultLines().empty());
    // Opened again from the room: no people, the sign and the way on, and no second departure.
    pushOver<BusStation15>();
    EXPECT_EQ(opacityIn(STATION, "people"), 0);
    EXPECT_TRUE(shownIn(STATION, "sign"));
    EXPECT_TRUE(shownIn(STATION, "touch"));
    seconds(16.0);
    EXPECT_TRUE(onTop(STATION));
    EXPECT_NE(busPicture(), BusStation15::BUS_PICTURE);
    ASSERT_TRUE(tapIn(STATION, "silver", 0.3));
    EXPECT_TRUE(onTop("WomanMap15"));
    back(0.5);
    ASSERT_TRUE(tapIn(STATION, "sign", 0.3));
    ASSERT_TRUE(onTop("BusStationSignView15"));
    ASSERT_TRUE(tapIn("BusStationSignView15", "touch", 0.3));
    EXPECT_TRUE(onTop("BusStationSign15"));
    back(0.5);
    back(0.5);
    ASSERT_TRUE(tapIn(STATION, "touch", 0.3));
    EXPECT_TRUE(onTop("PugView15"));
}

TEST_F(BusStationTest, ABagOpenedDuringTheDepartureStaysOnTop) {
    startDayTown();
    pumpTheTire();
    pushOver<BusStation15>();
    seconds(1.0);
    // The people still wait: their spot opens the bag.
    ASSERT_TRUE(tapIn(STATION, "silver", 0.3));
    ASSERT_TRUE(onTop(BAG));
    seconds(16.0);
    EXPECT_TRUE(onTop(BAG)) << "the station's close pops only the station";
    back(0.5);
    ASSERT_TRUE(onTop(STATION));
    EXPECT_EQ(opacityIn(STATION, "people"), 0);
    seconds(16.0);
    EXPECT_TRUE(onTop(STATION)) << "the departure ran once";
    EXPECT_TRUE(faultLines().empty());
}

TEST_F(BusStationTest, OnceThePeopleFadeTheirSpotOpensTheMap) {
    openDay<BusStation15>({{ItemIds::DAY_AIR_PUMP}, {}});
    seconds(7.0);  // 7.1 s: half faded
    ASSERT_TRUE(tapIn(STATION, "silver", 0.3));
    EXPECT_TRUE(onTop("WomanMap15"));
}

}  // namespace
}  // namespace bustest
