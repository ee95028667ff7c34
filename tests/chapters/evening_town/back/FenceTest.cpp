// The fence group of the evening town's back wall (view 24) played through the driver from set
// progress: the bond and the mop tip on the fence, the bus's departure, the box, the foot of the
// fence and its flower, and the gate into the evening beach.

#include "BackFixture.h"
#include "chapters/evening_beach/BeachEvening_29_33.h"
#include "chapters/evening_town/BlueBox24.h"
#include "chapters/evening_town/BlueBoxMeter24.h"
#include "chapters/evening_town/BusStation23.h"
#include "chapters/evening_town/FenceBottom24.h"
#include "chapters/evening_town/FenceCenter24.h"
#include "chapters/evening_town/FenceView24.h"
#include "chapters/evening_town/Mop24.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "framework/GameManager.h"

namespace eveningback {
namespace {

// Plays the fence view and the close-ups behind it, where used items and completed conditions
// decide what is shown and where a tap leads. The bond and then the tip on the mop start a timed
// chain: the mop closes, the bus fades from the fence, and the bus stop is pushed over it. With
// the bus gone the box, the foot of the fence and the gate are open, and the nipper used at the
// foot removes the wire that shuts the gate. The timed tests keep a running total of their waits
// and look on both sides of each change.
constexpr const char* FENCE = "FenceView24";
constexpr const char* MOP = "Mop24";
constexpr const char* BOTTOM = "FenceBottom24";
constexpr const char* GATE = "FenceCenter24";

using FenceTest = BackTest;

TEST_F(FenceTest, WithTheBusThereTheBoxAndGateAreHiddenAndTheSpotLeadsToTheMop) {
    faceBack();
    ASSERT_TRUE(tapWall(BACK_WALL, "fence"));
    ASSERT_NE(top<FenceView24>(), nullptr);
    EXPECT_FALSE(shownIn(FENCE, "box"));
    EXPECT_FALSE(shownIn(FENCE, "fence"));
    EXPECT_EQ(opacityIn(FENCE, "bus"), 255);
    EXPECT_TRUE(shownIn(FENCE, "clean"));
    EXPECT_TRUE(shownIn(FENCE, "ice"));
    EXPECT_TRUE(shownIn(FENCE, "fence1"));
    EXPECT_TRUE(shownIn(FENCE, "flower"));
    ASSERT_TRUE(tapIn(FENCE, "clean_touch"));
    EXPECT_NE(top<Mop24>(), nullptr);
}

TEST_F(FenceTest, OnceTheBusHasLeftTheBoxAndGateShowAndTheSpotLeadsToTheFoot) {
    openEvening<FenceView24>({{ItemIds::MOP_TIP}, {ConditionIds::EVENING_BUS_LEFT}});
    EXPECT_TRUE(shownIn(FENCE, "box"));
    EXPECT_TRUE(shownIn(FENCE, "fence"));
    EXPECT_EQ(opacityIn(FENCE, "bus"), 0);
    EXPECT_FALSE(shownIn(FENCE, "clean"));
    EXPECT_FALSE(shownIn(FENCE, "ice"));
    seconds(6.0);
    EXPECT_EQ(top<BusStation23>(), nullptr) << "no departure once the bus is gone";
    ASSERT_TRUE(tapIn(FENCE, "clean_touch"));
    ASSERT_NE(top<FenceBottom24>(), nullptr);
    back();
    ASSERT_TRUE(tapIn(FENCE, "box"));
    ASSERT_NE(top<BlueBox24>(), nullptr);
    ASSERT_TRUE(tapIn("BlueBox24", "touch"));
    // The box leads on to its meter in this progress, so two steps back are needed to reach the
    // fence again.
    EXPECT_NE(top<BlueBoxMeter24>(), nullptr) << "the meter until it is solved";
    back();
    back();
    ASSERT_TRUE(tapIn(FENCE, "fence"));
    EXPECT_NE(top<FenceCenter24>(), nullptr);
}

TEST_F(FenceTest, TheBondThenTheTipSendTheBusAwayAndPushTheBusStop) {
    faceBack({}, {ItemIds::EVENING_BOND, ItemIds::MOP_TIP});
    ASSERT_TRUE(tapWall(BACK_WALL, "fence"));
    ASSERT_TRUE(tapIn(FENCE, "clean_touch"));
    ASSERT_NE(top<Mop24>(), nullptr);
    EXPECT_EQ(opacityIn(MOP, "bond"), 0);
    dragOnto(ItemIds::EVENING_BOND, MOP, "touch");
    EXPECT_TRUE(complete(ConditionIds::MOP_GLUED));
    // The bond is spent only when its uses elsewhere are done as well, so gluing the mop completes
    // MOP_GLUED and leaves it in the bar.
    EXPECT_FALSE(used(ItemIds::EVENING_BOND)) << "its other uses are still to come";
    EXPECT_EQ(played(SoundManager::fileName::INK), 1);
    seconds(1.0);
    EXPECT_EQ(opacityIn(MOP, "bond"), 255);
    // The bond cannot go on twice.
    select(ItemIds::EVENING_BOND);
    ASSERT_TRUE(tapIn(MOP, "touch"));
    EXPECT_EQ(played(SoundManager::fileName::INK), 1);

    select(ItemIds::MOP_TIP);
    // Counted before the tip is used, so that the comparison further down shows whether the chain
    // itself has added a switching sound.
    const int switches = played(SoundManager::fileName::SWITCHNG);
    // No wait is added to this tap, so the running totals below count from the moment the tip is
    // used.
    ASSERT_TRUE(tapIn(MOP, "touch", 0.0));
    EXPECT_TRUE(used(ItemIds::MOP_TIP));
    EXPECT_FALSE(buttonsShown());
    // The mop lies directly over the fence, so one layer less is the fence's own depth. Later the
    // bus stop has to stand at that depth plus one, which shows that it was pushed and did not
    // replace the fence.
    const size_t fenceDepth = depth() - 1;
    seconds(3.4);
    EXPECT_NE(top<Mop24>(), nullptr) << "still on the black screen's way";
    seconds(0.2);
    ASSERT_EQ(depth(), fenceDepth);
    EXPECT_NE(top<FenceView24>(), nullptr);
    EXPECT_EQ(played(SoundManager::fileName::CART), 1);
    EXPECT_EQ(opacityIn(FENCE, "bus"), 255);
    seconds(3.5);  // 7.1
    // At 7.1 s the fade is caught halfway, which tells a gradual departure from a bus that simply
    // vanishes; at 7.6 s it is over.
    const int fading = opacityIn(FENCE, "bus");
    EXPECT_LT(fading, 255);
    EXPECT_GT(fading, 0);
    seconds(0.5);  // 7.6
    EXPECT_EQ(opacityIn(FENCE, "bus"), 0);
    seconds(2.3);  // 9.9
    EXPECT_EQ(top<BusStation23>(), nullptr) << "pushed on the black screen";
    seconds(0.2);  // 10.1
    EXPECT_NE(top<BusStation23>(), nullptr);
    EXPECT_EQ(depth(), fenceDepth + 1) << "over the fence, which stays";
    EXPECT_EQ(played(SoundManager::fileName::SWITCHNG), switches) << "the buttons are hidden";
    // Input stays blocked for the whole chain.
    seconds(14.7);  // 24.8
    // The two looks at 24.8 s and 25.2 s enclose the end of the block, long after the bus stop has
    // appeared at about 10 s.
    EXPECT_FALSE(buttonsShown());
    seconds(0.4);  // 25.2
    EXPECT_TRUE(buttonsShown());
}

// MOP_GLUED is not complete here, so using the tip plays a fall instead of the departure. A tap
// with the item selected and a drop from its slot must both end the same way, with the tip still
// in the bar.
TEST_F(FenceTest, TheTipWithoutASetBondDropsOffAndStays) {
    struct Case {
        const char* name;
        bool drag;
    };
    for (const Case& c : {Case{"tapped", false}, Case{"dropped", true}}) {
        SCOPED_TRACE(c.name);
        restart();
        openEvening<Mop24>({}, {ItemIds::EVENING_BOND, ItemIds::MOP_TIP});
        // Taken before the tip is used, as the height that the slide is compared with.
        const float restY = nodeIn(MOP, "mop")->getPositionY();
        useItem(ItemIds::MOP_TIP, MOP, "touch", c.drag);
        EXPECT_FALSE(used(ItemIds::MOP_TIP));
        seconds(0.5);
        EXPECT_GT(opacityIn(MOP, "mop"), 0) << "the tip shows";
        seconds(1.2);
        EXPECT_LT(nodeIn(MOP, "mop")->getPositionY(), restY) << "it slides down";
        seconds(1.0);
        // At 2.7 s the node is hidden and back at its rest rotation and height, so another try
        // starts from the same place as the first.
        EXPECT_NEAR(rotationIn(MOP, "mop"), Mop24::REST_ROTATION, 0.01f);
        EXPECT_NEAR(nodeIn(MOP, "mop")->getPositionY(), Mop24::REST_Y, 0.01f);
        EXPECT_EQ(opacityIn(MOP, "mop"), 0);
        EXPECT_NE(top<Mop24>(), nullptr) << "it stays open";
        EXPECT_FALSE(used(ItemIds::MOP_TIP));
    }
}

// The bond is used up when the mop, the elephant, the rod and the fork are all done. The elephant
// counts by its condition TRUNK_GLUED, while the rod and the fork count by having been got; with
// the fork alone missing the bond still stays.
TEST_F(FenceTest, TheBondLeavesTheBarOnlyAtItsLastUse) {
    struct Case {
        const char* name;
        std::vector<int> completed;
        std::vector<int> got;
        bool usedUp;
    };
    const std::vector<Case> cases = {
        {"nothing else done", {}, {}, false},
        {"elephant only", {ConditionIds::TRUNK_GLUED}, {}, false},
        {"rod and fork, no elephant", {}, {ItemIds::EVENING_FISHING_ROD, ItemIds::EVENING_FORK}, false},
        {"elephant and rod", {ConditionIds::TRUNK_GLUED}, {ItemIds::EVENING_FISHING_ROD}, false},
        {"every other use done", {ConditionIds::TRUNK_GLUED}, {ItemIds::EVENING_FISHING_ROD, ItemIds::EVENING_FORK},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        std::vector<int> got = c.got;
        // The bond is added here so that the table lists only what differs between the cases.
        got.push_back(ItemIds::EVENING_BOND);
        openEvening<Mop24>({{}, c.completed}, got);
        dragOnto(ItemIds::EVENING_BOND, MOP, "touch");
        EXPECT_TRUE(complete(ConditionIds::MOP_GLUED));
        EXPECT_EQ(used(ItemIds::EVENING_BOND), c.usedUp);
    }
}

// The used tip without EVENING_BUS_LEFT makes the fence start the departure as soon as it is
// shown. A quick look at another close-up must not start a second one, but a departure that ended
// while the fence was covered has pushed nothing and must run again.
TEST_F(FenceTest, ADepartureLeftUnfinishedRunsAgainOnceAndPushesOnlyOverTheFence) {
    // As after a restart in the middle of the chain: the tip used, the bus not yet gone.
    openEvening<FenceView24>({{ItemIds::MOP_TIP}, {}});
    EXPECT_TRUE(buttonsShown()) << "no block this time";
    // The spot goes by the used tip and not by the bus, so it already leads to the foot although
    // EVENING_BUS_LEFT is not complete.
    ASSERT_TRUE(tapIn(FENCE, "clean_touch")) << "the tip's picture is gone: the foot";
    ASSERT_NE(top<FenceBottom24>(), nullptr);
    back();
    ASSERT_NE(top<FenceView24>(), nullptr);
    seconds(6.0);  // 6.3 from the first showing
    EXPECT_EQ(top<BusStation23>(), nullptr);
    seconds(0.3);
    // The stop comes between 6.3 s and 6.6 s after the fence is first shown, which fits the full
    // chain, where the fence returns at about 3.5 s and the stop follows at about 10 s.
    ASSERT_NE(top<BusStation23>(), nullptr);
    const size_t stopDepth = depth();
    seconds(8.0);
    // Eight more seconds would be enough for a second departure to push another stop.
    EXPECT_EQ(depth(), stopDepth) << "one departure, one bus stop";

    // Away from the fence when the screen turns black: nothing pushed over another close-up.
    restart();
    openEvening<FenceView24>({{ItemIds::MOP_TIP}, {}});
    seconds(4.5);
    ASSERT_TRUE(tapIn(FENCE, "clean_touch"));
    ASSERT_NE(top<FenceBottom24>(), nullptr);
    seconds(3.6);  // the fade over
    EXPECT_NE(top<FenceBottom24>(), nullptr);
    // By now at least 8.1 s have passed, well beyond the moment of the push, and the foot is still
    // on top.
    EXPECT_EQ(top<BusStation23>(), nullptr);
    back();
    seconds(6.6);
    EXPECT_NE(top<BusStation23>(), nullptr) << "the next showing of the fence starts it again";
}

TEST_F(FenceTest, TheNipperCutsTheWireAndFreesTheFlower) {
    openEvening<FenceBottom24>({{ItemIds::MOP_TIP}, {ConditionIds::EVENING_BUS_LEFT}}, {ItemIds::EVENING_NIPPER});
    EXPECT_TRUE(shownIn(BOTTOM, "flower")) << "in sight";
    // The flower can be seen through the wire but takes no touch until the wire is cut.
    EXPECT_FALSE(touchableIn(BOTTOM, "flower")) << "out of reach";
    EXPECT_TRUE(shownIn(BOTTOM, "fence1"));
    // Nothing or another item does nothing.
    ASSERT_TRUE(tapIn(BOTTOM, "touch"));
    select(ItemIds::EVENING_BOND);
    ASSERT_TRUE(tapIn(BOTTOM, "touch"));
    EXPECT_FALSE(used(ItemIds::EVENING_NIPPER));
    dragOnto(ItemIds::EVENING_NIPPER, BOTTOM, "touch");
    EXPECT_TRUE(used(ItemIds::EVENING_NIPPER));
    EXPECT_FALSE(buttonsShown());
    seconds(1.8);
    EXPECT_TRUE(shownIn(BOTTOM, "fence1"));
    // The cut comes about 2 s after the drop: at 1.8 s the wire is whole and silent, and at 2.1 s
    // it is gone, the sound has played once and the flower can be touched.
    EXPECT_EQ(played(SoundManager::fileName::SCISSORS), 0);
    seconds(0.3);
    EXPECT_FALSE(shownIn(BOTTOM, "fence1"));
    EXPECT_FALSE(shownIn(BOTTOM, "touch"));
    EXPECT_TRUE(touchableIn(BOTTOM, "flower"));
    EXPECT_EQ(played(SoundManager::fileName::SCISSORS), 1);
    seconds(1.6);
    EXPECT_EQ(opacityIn(BOTTOM, "action"), 0);
    ASSERT_TRUE(tapIn(BOTTOM, "flower", 0.5));
    EXPECT_TRUE(got(ItemIds::FENCE_FLOWER));
    closeItemView();
    back();
    EXPECT_FALSE(shownIn(FENCE, "flower"));
    EXPECT_FALSE(shownIn(FENCE, "fence1"));
}

TEST_F(FenceTest, TheGateIsShutByTheWireThenLeadsThroughOneFadeIntoOneBeach) {
    openEvening<FenceView24>({{ItemIds::MOP_TIP}, {ConditionIds::EVENING_BUS_LEFT}});
    ASSERT_TRUE(tapIn(FENCE, "fence"));
    ASSERT_NE(top<FenceCenter24>(), nullptr);
    EXPECT_TRUE(shownIn(GATE, "fence1"));
    // The tap is expected to fail because fence1 lies over the gate; using the nipper hides it in
    // the second half.
    EXPECT_FALSE(tapIn(GATE, "touch")) << "the wire takes the touch";
    seconds(1.0);
    EXPECT_NE(top<FenceCenter24>(), nullptr);
    back();
    back();

    restart();
    openEvening<FenceView24>({{ItemIds::MOP_TIP, ItemIds::EVENING_NIPPER}, {ConditionIds::EVENING_BUS_LEFT}});
    ASSERT_TRUE(tapIn(FENCE, "fence"));
    EXPECT_FALSE(shownIn(GATE, "fence1"));
    const int switches = played(SoundManager::fileName::SWITCHNG);
    ASSERT_TRUE(tapIn(GATE, "touch", 0.05));
    // A second tap during the fade, sent straight through the driver. Its result is not checked,
    // since what counts is that the depth stays at four and no second beach is pushed.
    engine::Driver().tap(engine::Driver::worldCentre(nodeIn(GATE, "touch")));
    seconds(0.6);  // 0.65
    EXPECT_NE(top<FenceCenter24>(), nullptr) << "not yet: the screen turns black first";
    seconds(0.15);  // 0.8
    EXPECT_NE(top<BeachEvening_29_33>(), nullptr);
    EXPECT_EQ(depth(), 4u) << "the town, the fence, the gate and the beach";
    seconds(1.5);
    EXPECT_EQ(depth(), 4u) << "one beach";
    EXPECT_EQ(played(SoundManager::fileName::SWITCHNG), switches);
    back();
    EXPECT_NE(top<FenceCenter24>(), nullptr);
    EXPECT_FALSE(shownIn(GATE, "fence1"));
}

}  // namespace
}  // namespace eveningback
