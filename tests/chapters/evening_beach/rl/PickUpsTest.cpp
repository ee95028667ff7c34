// The one-time pick-ups of views 30 and 31: each close-up that holds one stays reachable from the
// close-up the room opens, also across a restart, until its item is taken, and never shows it
// again after; and the stage's reset for another play returns the views to their first state.

#include "RlFixture.h"
#include "chapters/evening_beach/ArtistFoot31.h"
#include "chapters/evening_beach/Boat30.h"
#include "chapters/evening_beach/BoatChair30.h"
#include "chapters/evening_beach/Bucket30.h"
#include "chapters/evening_beach/Cottage30.h"
#include "chapters/evening_beach/Drone31.h"
#include "chapters/evening_beach/Elephant31.h"
#include "chapters/evening_beach/ElephantNose31.h"
#include "chapters/evening_beach/RemoconHand30.h"
#include "chapters/evening_beach/ShallFloor31.h"
#include "chapters/evening_beach/Shark30.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"

namespace beachrl {
namespace {

using PickUpsTest = RlTest;

struct PickUp {
    const char* name;
    int item;
    playtest::Progress progress;
    std::vector<int> got;
    // The close-up the room's spot opens, pushed as the spot would, and its name.
    std::function<ObjectLayer*()> open;
    const char* opener;
    // Tapped in it, in order, on the way to the holder ("" for none).
    const char* first;
    const char* layer;
    // The holder's own tap before the pick-up shows ("" for none).
    const char* then;
    const char* node;
};

std::vector<PickUp> pickUps() {
    return {
        {"the catch on the boat's chair", ItemIds::EVENING_BINOCULARS,
         {{ItemIds::TOOTHBRUSH_WITH_PASTE, ItemIds::WORM}, {}}, {ItemIds::TOOTHBRUSH_WITH_PASTE, ItemIds::WORM},
         [] { return Boat30::create(); }, "Boat30", "touch", "BoatChair30", "", "item"},
        {"the scoop in the cottage", ItemIds::EVENING_SCOOP,
         {{}, {ConditionIds::EVENING_COTTAGE_LOCK_SOLVED, ConditionIds::EVENING_COTTAGE_OPENED}}, {},
         [] { return Cottage30::create(); }, "Cottage30", "", "Cottage30", "touch", "item"},
        {"the cardboard under the hovering drone", ItemIds::CARDBOARD_BOX, {}, {}, [] { return Drone31::create(); },
         "Drone31", "", "Drone31", "", "drone1/item"},
        {"the cardboard under the landed drone", ItemIds::CARDBOARD_BOX,
         {{}, {ConditionIds::DRONE_CALLED, ConditionIds::DRONE_LANDED}}, {}, [] { return Drone31::create(); },
         "Drone31", "", "Drone31", "", "drone1/item"},
        {"the fork tip in the shell", ItemIds::FORK_TIP, {{ItemIds::FLAT_SCREWDRIVER}, {}}, {ItemIds::FLAT_SCREWDRIVER},
         [] { return ShallFloor31::create(); }, "ShallFloor31", "", "ShallFloor31", "", "item"},
    };
}

TEST_F(PickUpsTest, EachPickUpStaysReachableUntilTakenAndIsGoneAfter) {
    for (const PickUp& p : pickUps()) {
        SCOPED_TRACE(p.name);
        restart();
        startEvening(p.progress, p.got);
        auto reach = [&] {
            game()->addObjectLayer(p.open());
            seconds(0.2);
            if (*p.first) {
                ASSERT_TRUE(tapIn(p.opener, p.first, 0.2));
            }
            ASSERT_TRUE(onTop(p.layer));
            if (*p.then) {
                ASSERT_TRUE(tapIn(p.layer, p.then, 0.2));
            }
        };
        auto leave = [&] {
            while (depth() > 1) back();
        };
        for (int visit = 0; visit < 2; ++visit) {
            reach();
            EXPECT_TRUE(takeable(p.layer, p.node));
            leave();
        }
        kill();
        startEvening();
        reach();
        ASSERT_TRUE(takeable(p.layer, p.node)) << "after a restart";
        ASSERT_TRUE(tapIn(p.layer, p.node, 0.5));
        EXPECT_TRUE(got(p.item));
        EXPECT_EQ(saved("Item.csv", p.item, "isGet"), "1");
        closeItemView();
        leave();
        reach();
        EXPECT_FALSE(shownIn(p.layer, p.node)) << "taken once";
        leave();
    }
}

// The items the views give at the end of a step rather than from a tapped pick-up: the holder
// stays reachable and gives it once the step is done, and no step seals it before.
TEST_F(PickUpsTest, TheGivenItemsComeFromHoldersThatStayReachable) {
    // The paper under the foot: the foot is reachable from the cut of the net on, for good.
    startEvening({{}, {ConditionIds::ELEPHANT_NET_CUT}});
    for (int visit = 0; visit < 2; ++visit) {
        pushOver<Elephant31>();
        ASSERT_TRUE(tapIn("Elephant31", "foot"));
        ASSERT_TRUE(onTop("ArtistFoot31"));
        EXPECT_TRUE(shownIn("ArtistFoot31", "paper"));
        EXPECT_TRUE(shownIn("ArtistFoot31", "touch"));
        back();
        back();
    }
    // The bucket's content: the bucket shows it until the scoop takes it.
    pushOver<Bucket30>();
    EXPECT_TRUE(shownIn("Bucket30", "item"));
    back();
    // The new brush: the hub gives it at every redraw until it is got.
    ProgressManager::getInstance()->complateCondition(ConditionIds::TRUNK_GLUED);
    ItemManager::getInstance()->getItem(ItemIds::PAINTS)->obtainItem();
    ItemManager::getInstance()->getItem(ItemIds::BRUSH_BROKEN)->obtainItem();
    ItemManager::getInstance()->getItem(ItemIds::PAINTS)->use();
    ItemManager::getInstance()->getItem(ItemIds::BRUSH_BROKEN)->use();
    pushOver<Elephant31>();
    EXPECT_TRUE(got(ItemIds::EVENING_BRUSH));
}

TEST_F(PickUpsTest, TheStagesResetReturnsTheViewsToTheirFirstState) {
    startEvening(
        {{ItemIds::TOOTHBRUSH_WITH_PASTE, ItemIds::WORM, ItemIds::EVENING_SCOOP, ItemIds::FLAT_SCREWDRIVER,
          ItemIds::PAINTS, ItemIds::BRUSH_BROKEN},
         {ConditionIds::EVENING_COTTAGE_LOCK_SOLVED, ConditionIds::EVENING_COTTAGE_OPENED, ConditionIds::DRONE_CALLED,
          ConditionIds::DRONE_LANDED, ConditionIds::ELEPHANT_NET_CUT, ConditionIds::TRUNK_GLUED}},
        {ItemIds::EVENING_BINOCULARS, ItemIds::EVENING_TOOTHPASTE, ItemIds::EVENING_SCOOP, ItemIds::CARDBOARD_BOX,
         ItemIds::FORK_TIP, ItemIds::EVENING_EMPTY_PAPER, ItemIds::EVENING_BRUSH});
    ProgressManager::getInstance()->resetGingerBread();
    pushOver<Boat30>();
    EXPECT_TRUE(shownIn("Boat30", "shark"));
    EXPECT_FALSE(shownIn("Boat30", "fishing"));
    back();
    pushOver<Bucket30>();
    EXPECT_TRUE(shownIn("Bucket30", "item"));
    back();
    pushOver<Cottage30>();
    ASSERT_TRUE(tapIn("Cottage30", "touch"));
    EXPECT_TRUE(onTop("CottageInput30")) << "locked again";
    back();
    back();
    pushOver<RemoconHand30>();
    EXPECT_TRUE(shownIn("RemoconHand30", "touch"));
    back();
    pushOver<Drone31>();
    EXPECT_TRUE(shownIn("Drone31", "drone"));
    EXPECT_TRUE(shownIn("Drone31", "net"));
    EXPECT_FALSE(complete(ConditionIds::DRONE_LANDED)) << "hovering: nothing recorded";
    back();
    pushOver<Elephant31>();
    EXPECT_TRUE(shownIn("Elephant31", "net"));
    EXPECT_FALSE(shownIn("Elephant31", "foot"));
    EXPECT_FALSE(shownIn("Elephant31", "art"));
    EXPECT_FALSE(got(ItemIds::EVENING_BRUSH));
    back();
    pushOver<ShallFloor31>();
    EXPECT_EQ(opacityIn("ShallFloor31", "open"), 0);
    back();
    // The play scene lays the shell on the sand again at its next start.
    kill();
    startEvening();
    pushOver<ShallFloor31>();
    EXPECT_EQ(opacityIn("ShallFloor31", "shell"), 255);
    EXPECT_EQ(opacityIn("ShallFloor31", "open"), 0);
}

}  // namespace
}  // namespace beachrl
