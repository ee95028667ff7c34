// The evening beach room played through the driver from set progress: the spots of its four walls
// and the close-ups they push, its pictures redrawn from progress, the drone's blink, the cameraman
// in front of view 30 and the closing sequence's hand-over to the evening hotel.

#include <string>
#include <vector>

#include "BeachRoomFixture.h"
#include "chapters/evening_beach/Bar32.h"
#include "chapters/evening_beach/BeachChair29.h"
#include "chapters/evening_beach/BeachEvening29_33_FrontScroll.h"
#include "chapters/evening_beach/BenchPress29.h"
#include "chapters/evening_beach/Boat30.h"
#include "chapters/evening_beach/Bucket30.h"
#include "chapters/evening_beach/CoolerBoxRed32.h"
#include "chapters/evening_beach/Cottage30.h"
#include "chapters/evening_beach/Drone31.h"
#include "chapters/evening_beach/Elephant31.h"
#include "chapters/evening_beach/FishingRodFloor32.h"
#include "chapters/evening_beach/FlagWoman31.h"
#include "chapters/evening_beach/Hammok32.h"
#include "chapters/evening_beach/HammokFloor32.h"
#include "chapters/evening_beach/RemoconHand30.h"
#include "chapters/evening_beach/ShallFloor31.h"
#include "chapters/evening_beach/StarFloor29.h"
#include "chapters/evening_beach/StarFloor32.h"
#include "chapters/evening_beach/Turtle32.h"
#include "chapters/evening_beach/Venue29.h"
#include "chapters/evening_hotel/HotelEvening25_28.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"

namespace eveningbeach {
namespace {

using Room = BeachEvening_29_33;
// The order is the ring the footer's right arrow walks: 0 to 1 to 2. The same numbers go to
// wallName() for the node paths, so they must keep to the room's own order of walls.
constexpr int FRONT = 0, RIGHT = 1, BACK = 2, LEFT = 3;

// One tap and its result: with the progress set before the beach is entered, a tap on the wall's
// node must bring the layer named in "opens" to the top.
struct Spot {
    int wall;
    const char* node;
    const char* opens;
    playtest::Progress progress;
};

class RoomTest : public BeachRoomTest {};

TEST_F(RoomTest, EverySpotPushesItsCloseUpAndBackReturnsToTheBeach) {
    // A node may stand here more than once, because progress decides what it opens: the back
    // wall's floor leads to the turtle until its balloon is burst and to the star floor after.
    // Rows with the hammock cut also set CLOSING_MASSAGE_SHOWN; with the cut alone the room would
    // start its hand-over to the hotel.
    const std::vector<Spot> spots = {
        {FRONT, "bench", "BenchPress29", {}},
        {FRONT, "parasol", "BeachChair29", {}},
        {FRONT, "wedding", "Venue29", {}},
        {FRONT, "star", "StarFloor29", {}},
        {RIGHT, "bucket", "Bucket30", {}},
        {RIGHT, "boat", "Boat30", {}},
        {RIGHT, "cottage", "Cottage30", {}},
        {RIGHT, "cameraman", "RemoconHand30", {}},
        {BACK, "hammock_touch1", "Hammok32", {}},
        {BACK, "floor", "Turtle32", {}},
        {BACK, "floor", "StarFloor32", {{}, {ConditionIds::TURTLE_BALLOON_BURST}}},
        {BACK, "parasol", "CoolerBoxRed32", {}},
        {BACK, "hammock_touch2", "HammokFloor32",
         {{}, {ConditionIds::EVENING_HAMMOCK_CUT, ConditionIds::CLOSING_MASSAGE_SHOWN}}},
        {BACK, "bar", "Bar32", {{}, {ConditionIds::EVENING_HAMMOCK_CUT, ConditionIds::CLOSING_MASSAGE_SHOWN}}},
        {LEFT, "elephant", "Elephant31", {}},
        {LEFT, "woman", "FlagWoman31", {}},
        {LEFT, "shell", "ShallFloor31", {}},
        {LEFT, "drone_sky", "Drone31", {}},
        {LEFT, "drone_sky", "Drone31", {{}, {ConditionIds::DRONE_LANDED}}},
        {LEFT, "cardboard", "Drone31", {{}, {ConditionIds::DRONE_LANDED}}},
    };
    for (const Spot& spot : spots) {
        SCOPED_TRACE(std::string(spot.node) + " -> " + spot.opens);
        enterBeach(spot.progress);
        ASSERT_TRUE(tapBeach(spot.wall, spot.node, 0.3));
        EXPECT_TRUE(namedOnTop(spot.opens));
        // The beach is the fourth layer, so one close-up makes 5; a spot that pushed two layers
        // would give 6.
        EXPECT_EQ(depth(), 5u);
        back();
        // The top layer's type is checked, since a close-up that stayed open would also be a valid
        // layer.
        EXPECT_NE(dynamic_cast<Room*>(game()->getCurrentObjectLayer()), nullptr);
        restart();
    }
}

TEST_F(RoomTest, BeforeTheHammockIsCutItHangsAndAfterItTheBarAndItsFlowerShow) {
    enterBeach();
    EXPECT_TRUE(shownOnBeach(BACK, "hammock"));
    EXPECT_TRUE(shownOnBeach(BACK, "hammock_touch1"));
    for (const char* node : {"hammock_touch2", "bar", "flower", "fishingRod_touch"})
        EXPECT_FALSE(shownOnBeach(BACK, node)) << node;
    restart();

    // Both conditions together stand for the time after the closing sequence, so no hotel is
    // pushed while the back wall is looked at.
    enterBeach({{}, {ConditionIds::EVENING_HAMMOCK_CUT, ConditionIds::CLOSING_MASSAGE_SHOWN}});
    EXPECT_FALSE(shownOnBeach(BACK, "hammock"));
    EXPECT_FALSE(shownOnBeach(BACK, "hammock_touch1"));
    for (const char* node : {"hammock_touch2", "bar", "flower"}) EXPECT_TRUE(shownOnBeach(BACK, node)) << node;
    // The play scene marks the rod (1119) got at every start: neither it nor its spot shows.
    for (const char* node : {"fishingRod_touch", "fishingRod"}) EXPECT_FALSE(shownOnBeach(BACK, node)) << node;
    restart();

    // The flower taken, it goes.
    enterBeach({{}, {ConditionIds::EVENING_HAMMOCK_CUT, ConditionIds::CLOSING_MASSAGE_SHOWN}},
               {ItemIds::HAMMOCK_FLOWER});
    EXPECT_FALSE(shownOnBeach(BACK, "flower"));
}

TEST_F(RoomTest, ThePicturesFollowTheirItemsAndConditions) {
    // One picture in one state: the items used and the conditions met, the items picked up, and
    // whether the node must then be visible.
    struct Case {
        playtest::Progress progress;
        std::vector<int> got;
        int wall;
        const char* node;
        bool shown;
    };
    // Most pictures have a row on either side of the step that changes them. Some need two steps:
    // the art appears once the broken brush is used and goes when the paints are used too, and the
    // box shows only after the drone has landed and until the cardboard is picked up.
    const std::vector<Case> cases = {
        {{}, {}, FRONT, "brush", true},
        {{}, {ItemIds::PENCIL_BROKEN}, FRONT, "brush", false},
        {{}, {}, FRONT, "flower", false},
        {{{ItemIds::FLOWER}, {}}, {ItemIds::FLOWER}, FRONT, "flower", true},
        {{}, {}, FRONT, "mermaid", true},
        {{{}, {ConditionIds::BEACH_CHAIR_TINTED}}, {}, FRONT, "mermaid", false},
        {{}, {}, RIGHT, "fishing", false},
        {{}, {}, RIGHT, "man", true},
        {{{ItemIds::WORM}, {}}, {ItemIds::WORM}, RIGHT, "fishing", true},
        {{{ItemIds::WORM}, {}}, {ItemIds::WORM}, RIGHT, "man", false},
        {{}, {}, RIGHT, "shark", true},
        {{{ItemIds::TOOTHBRUSH_WITH_PASTE}, {}}, {ItemIds::TOOTHBRUSH_WITH_PASTE}, RIGHT, "shark", false},
        {{}, {}, BACK, "turtle", true},
        {{{}, {ConditionIds::TURTLE_BALLOON_BURST}}, {}, BACK, "turtle", false},
        {{}, {}, LEFT, "net", true},
        {{{}, {ConditionIds::ELEPHANT_NET_CUT}}, {}, LEFT, "net", false},
        {{{ItemIds::BRUSH_BROKEN}, {}}, {ItemIds::BRUSH_BROKEN}, LEFT, "art", true},
        {{{ItemIds::BRUSH_BROKEN, ItemIds::PAINTS}, {}}, {ItemIds::BRUSH_BROKEN, ItemIds::PAINTS}, LEFT, "art", false},
        {{}, {}, LEFT, "box", false},
        {{{}, {ConditionIds::DRONE_LANDED}}, {}, LEFT, "box", true},
        {{{}, {ConditionIds::DRONE_LANDED}}, {ItemIds::CARDBOARD_BOX}, LEFT, "box", false},
        {{}, {}, LEFT, "close_shell", true},
        {{}, {}, LEFT, "fork", false},
        {{{ItemIds::FLAT_SCREWDRIVER}, {}}, {ItemIds::FLAT_SCREWDRIVER}, LEFT, "close_shell", false},
        {{{ItemIds::FLAT_SCREWDRIVER}, {}}, {ItemIds::FLAT_SCREWDRIVER}, LEFT, "fork", true},
        {{{ItemIds::FLAT_SCREWDRIVER}, {}}, {ItemIds::FLAT_SCREWDRIVER, ItemIds::FORK_TIP}, LEFT, "fork", false},
        {{}, {}, LEFT, "drone", false},
        {{}, {}, LEFT, "cardboard", false},
        {{{}, {ConditionIds::DRONE_LANDED}}, {}, LEFT, "drone", true},
        {{}, {}, LEFT, "brush", true},
        {{}, {ItemIds::EVENING_BRUSH}, LEFT, "brush", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(wallName(c.wall)) + "/" + c.node);
        enterBeach(c.progress, c.got);
        // The beach is not turned to the wall first, as shownOnBeach() asks the node itself. It
        // also answers false for a node it can't find, so a name in the table must match the scene
        // file for a "not shown" row to mean anything.
        EXPECT_EQ(shownOnBeach(c.wall, c.node), c.shown);
        restart();
    }
}

TEST_F(RoomTest, TheDroneBlinksWhileInTheSkyAndIsSeenThroughOnceLanded) {
    enterBeach();
    EXPECT_EQ(beachNode(LEFT, "drone_sky")->getOpacity(), 255);
    engine::Node* one = beachNode(LEFT, "drone/1");
    engine::Node* two = beachNode(LEFT, "drone/2");
    // Ten samples 0.05 s apart cover 0.5 s. At one flip every 0.1 s that makes 5 changes, or 4
    // when the last one falls just after the final sample, hence the two bounds below.
    int flips = 0;
    bool last = one->isVisible();
    for (int step = 0; step < 10; ++step) {
        seconds(0.05);
        if (one->isVisible() != last) ++flips;
        last = one->isVisible();
        EXPECT_NE(two->isVisible(), last) << "the two pictures take turns";
    }
    EXPECT_GE(flips, 4) << "flipped every 0.1 s";
    EXPECT_LE(flips, 5);
    // A close-up over the room and back: the redraw stops the blink; the next one starts it again.
    ASSERT_TRUE(tapBeach(LEFT, "elephant", 0.2));
    back();
    EXPECT_EQ(beachNode(LEFT, "drone_sky")->getNumberOfRunningActions(), 0u);
    restart();

    enterBeach({{}, {ConditionIds::DRONE_LANDED}});
    // Hiding is done by opacity and not by visibility, because the landed drone's place in the sky
    // must still take the tap that opens its close-up.
    EXPECT_EQ(beachNode(LEFT, "drone_sky")->getOpacity(), 0);
    EXPECT_TRUE(shownOnBeach(LEFT, "drone_sky")) << "unseen, still a spot";
    EXPECT_EQ(beachNode(LEFT, "drone_sky")->getNumberOfRunningActions(), 0u);
}

TEST_F(RoomTest, TheFrontFigureShowsOverTheBeachAndTheCameramanSlidesAroundViewThirty) {
    enterBeach();
    // The figure is no child of the beach: the play scene holds its layer, so its visibility has
    // to follow the beach's, which the end of this test checks.
    BeachEvening29_33_FrontScroll* front = game()->beachEveningFront;
    ASSERT_NE(front, nullptr);
    EXPECT_TRUE(front->isVisible());
    EXPECT_FALSE(front->cameraman30->isVisible());
    // Right from the front: in from x 1462.5, shown half way.
    ASSERT_TRUE(tapPath("GameScene/footer/right"));
    // Sampled at 0.05, 0.55 and 1.15 s: still near its start and hidden, past half way and
    // visible, then at rest at x 0.
    seconds(0.05);
    EXPECT_FLOAT_EQ(front->cameraman30->getPositionX() > 1400.0f, true);
    EXPECT_FALSE(front->cameraman30->isVisible());
    seconds(0.5);
    EXPECT_TRUE(front->cameraman30->isVisible());
    seconds(0.6);
    EXPECT_FLOAT_EQ(front->cameraman30->getPositionX(), 0.0f);
    // On to the back: out to the left, hidden half way.
    ASSERT_TRUE(tapPath("GameScene/footer/right"));
    seconds(1.1);
    EXPECT_FLOAT_EQ(front->cameraman30->getPositionX(), -1462.5f);
    EXPECT_FALSE(front->cameraman30->isVisible());
    // Back and left: the figure waits; left from the back brings it in from x -1462.5.
    faceBeach(LEFT);
    EXPECT_FALSE(front->cameraman30->isVisible());
    // Turning between the back and the left takes the short way and never passes view 30, so the
    // figure stays parked at the left edge for the next entry.
    faceBeach(BACK);
    ASSERT_TRUE(tapPath("GameScene/footer/left"));
    seconds(0.05);
    EXPECT_LT(front->cameraman30->getPositionX(), -1400.0f);
    seconds(1.1);
    EXPECT_FLOAT_EQ(front->cameraman30->getPositionX(), 0.0f);
    EXPECT_TRUE(front->cameraman30->isVisible());
    // A close-up over the room hides the figure layer; back on the beach it shows again.
    ASSERT_TRUE(tapBeach(RIGHT, "boat", 0.3));
    EXPECT_FALSE(front->isVisible());
    back();
    EXPECT_TRUE(front->isVisible());
}

TEST_F(RoomTest, OnceTheHammockIsCutTheRedrawHandsOverToANewHotelShowingItsRightWall) {
    enterBeach({{}, {ConditionIds::EVENING_HAMMOCK_CUT}});
    // The samples fall at 2.8, 3.2 and 4.6 s after entering: before the 3 s wait ends, during the
    // 1.5 s fade, and just past 3 + 1.5 = 4.5 s, when the hotel must be there.
    seconds(2.8);
    EXPECT_EQ(depth(), 4u);
    seconds(0.4);
    EXPECT_EQ(depth(), 4u) << "the hotel comes only once the screen is black";
    seconds(1.4);
    ASSERT_EQ(depth(), 5u);
    auto* hotel = dynamic_cast<HotelEvening25_28*>(game()->getCurrentObjectLayer());
    ASSERT_NE(hotel, nullptr);
    // Index 1 is the right wall; it has to be both visible and at x 0, since a wall waiting at the
    // side could be visible too.
    EXPECT_TRUE(hotel->views.at(1)->isVisible());
    EXPECT_FLOAT_EQ(hotel->views.at(1)->getPositionX(), 0.0f);
    EXPECT_FALSE(game()->beachEveningFront->isVisible());
    // Back on the beach (the hotel of the sequence pops itself; here by the back button): the
    // room hands over once only.
    seconds(2.0);
    back();
    // Longer than the 4.5 s a hand-over takes, so a second one started by the redraw would have
    // shown as depth 5.
    seconds(6.0);
    EXPECT_EQ(depth(), 4u);
}

TEST_F(RoomTest, TheHandOverWaitsForTheBeachToBeOnTopAndRedrawsWithinTheWaitPushOneHotel) {
    // A close-up opened and left within the wait: one hotel, on time.
    enterBeach({{}, {ConditionIds::EVENING_HAMMOCK_CUT}});
    ASSERT_TRUE(tapBeach(FRONT, "bench", 0.3));
    back();
    // About 0.6 s has gone on the tap and the way back, so this waits 4.0 s, to 4.6 s after
    // entering. Had the redraw started the wait anew, the hotel would come only 4.5 s after back()
    // and this check would fail.
    seconds(3.0 - 0.6 + 1.5 + 0.1);
    EXPECT_EQ(depth(), 5u);
    EXPECT_NE(dynamic_cast<HotelEvening25_28*>(game()->getCurrentObjectLayer()), nullptr);
    // Each redraw could have left its own wait running; after another 6 s a second hotel would
    // make the depth 6.
    seconds(6.0);
    EXPECT_EQ(depth(), 5u) << "one hotel";
    restart();

    // A close-up still open when the wait ends: no hotel over it; 3 s after the beach is back.
    enterBeach({{}, {ConditionIds::EVENING_HAMMOCK_CUT}});
    ASSERT_TRUE(tapBeach(FRONT, "bench", 0.3));
    // 6 s is well past the 4.5 s of a hand-over. The depth of 5 is the bench's close-up here, so
    // the name of the top layer is what tells it from a hotel.
    seconds(6.0);
    EXPECT_TRUE(namedOnTop("BenchPress29"));
    EXPECT_EQ(depth(), 5u);
    back();
    // The wait counts anew from the return: nothing at 2.8 s, the hotel by 2.8 + 1.8 = 4.6 s.
    seconds(2.8);
    EXPECT_EQ(depth(), 4u);
    seconds(1.8);
    EXPECT_EQ(depth(), 5u);
    EXPECT_NE(dynamic_cast<HotelEvening25_28*>(game()->getCurrentObjectLayer()), nullptr);
}

TEST_F(RoomTest, WithoutACutHammockOrAfterTheHotelNothingIsHandedOver) {
    enterBeach();
    seconds(6.0);
    EXPECT_EQ(depth(), 4u);
    restart();
    // With the closing sequence already shown the cut hammock no longer starts anything, which is
    // what lets the other tests use this pair of conditions as a quiet room.
    enterBeach({{}, {ConditionIds::EVENING_HAMMOCK_CUT, ConditionIds::CLOSING_MASSAGE_SHOWN}});
    seconds(6.0);
    EXPECT_EQ(depth(), 4u);
}

TEST_F(RoomTest, OnAScreenThatIsNotTallEveryBandIsBlackAndWidened) {
    enterBeach();
    for (int wall = 0; wall < 4; ++wall)
        for (const char* band : {"object_top", "object_bottom"}) {
            // Each wall has its own pair of bands, so all four are looked up by path; the null
            // check must come first because the colour and scale are read through the pointer.
            engine::Node* n = beachNode(wall, band);
            ASSERT_NE(n, nullptr);
            EXPECT_EQ(n->getColor(), engine::Color3B::BLACK);
            EXPECT_FLOAT_EQ(n->getScaleX(), 2.3f);
        }
}

}  // namespace
}  // namespace eveningbeach
