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
        {"the catch on the boat's chair", BoatChair30::CATCH, {{Shark30::TOOTH_BRUSH, Boat30::WORM}, {}},
         {Shark30::TOOTH_BRUSH, Boat30::WORM}, [] { return Boat30::create(); }, "Boat30", "touch", "BoatChair30", "", "item"},
        {"the scoop in the cottage", Cottage30::SCOOP,
         {{}, {Cottage30::LOCK_CONDITION, Cottage30::OPENED_CONDITION}}, {}, [] { return Cottage30::create(); }, "Cottage30", "",
         "Cottage30", "touch", "item"},
        {"the cardboard under the hovering drone", Drone31::CARDBOARD, {}, {}, [] { return Drone31::create(); }, "Drone31", "",
         "Drone31", "", "drone1/item"},
        {"the cardboard under the landed drone", Drone31::CARDBOARD,
         {{}, {Drone31::DRONE_CALLED, Drone31::DRONE_LANDED}}, {}, [] { return Drone31::create(); }, "Drone31", "", "Drone31", "",
         "drone1/item"},
        {"the fork tip in the shell", ShallFloor31::FORK_TIP, {{ShallFloor31::SCREWDRIVER}, {}},
         {ShallFloor31::SCREWDRIVER}, [] { return ShallFloor31::create(); }, "ShallFloor31", "", "ShallFloor31", "", "item"},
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
    startEvening({{}, {Elephant31::NET_CUT}});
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
    ProgressManager::getInstance()->complateCondition(ElephantNose31::NOSE_BONDED);
    ItemManager::getInstance()->getItem(Elephant31::PAINTS)->obtainItem();
    ItemManager::getInstance()->getItem(Elephant31::BRUSH_BROKEN)->obtainItem();
    ItemManager::getInstance()->getItem(Elephant31::PAINTS)->use();
    ItemManager::getInstance()->getItem(Elephant31::BRUSH_BROKEN)->use();
    pushOver<Elephant31>();
    EXPECT_TRUE(got(Elephant31::NEW_BRUSH));
}

TEST_F(PickUpsTest, TheStagesResetReturnsTheViewsToTheirFirstState) {
    startEvening({{Shark30::TOOTH_BRUSH, Boat30::WORM, Bucket30::SCOOP, ShallFloor31::SCREWDRIVER, Elephant31::PAINTS,
                   Elephant31::BRUSH_BROKEN},
                  {Cottage30::LOCK_CONDITION, Cottage30::OPENED_CONDITION, Drone31::DRONE_CALLED, Drone31::DRONE_LANDED,
                   Elephant31::NET_CUT, ElephantNose31::NOSE_BONDED}},
                 {BoatChair30::CATCH, Bucket30::CONTENT, Cottage30::SCOOP, Drone31::CARDBOARD, ShallFloor31::FORK_TIP,
                  Elephant31::PAPER_EMPTY, Elephant31::NEW_BRUSH});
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
    EXPECT_FALSE(complete(Drone31::DRONE_LANDED)) << "hovering: nothing recorded";
    back();
    pushOver<Elephant31>();
    EXPECT_TRUE(shownIn("Elephant31", "net"));
    EXPECT_FALSE(shownIn("Elephant31", "foot"));
    EXPECT_FALSE(shownIn("Elephant31", "art"));
    EXPECT_FALSE(got(Elephant31::NEW_BRUSH));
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
