// The evening restaurant's hub and its right and centre tables played through the driver: what
// the hub shows as progress advances and which spots it offers, the wine uncorked and poured,
// the bell that only knocks before and calls the waiter once after, the man's five drinks of
// one visit, and the pasta eaten and the brush dipped.

#include <algorithm>
#include <string>

#include "RestFixture.h"
#include "chapters/evening_town/TableCenter21.h"
#include "chapters/evening_town/TableCenterPasta21.h"
#include "chapters/evening_town/TableLeft21.h"
#include "chapters/evening_town/TableOver21.h"
#include "chapters/evening_town/TableRight21.h"
#include "chapters/evening_town/TableRightBell21.h"
#include "chapters/evening_town/WineBottle21.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "framework/GameManager.h"

namespace eveningrest {
namespace {

// Plays the hub and its tables through their views, checking which nodes show, which sounds play
// and which conditions are recorded. Most tests push one view straight over the evening town with
// the progress it needs, so a table can be tried without playing the steps before it. Timed scenes
// are checked by short waits on either side of an expected moment; these add up, and a changed
// wait shifts every later check in that scene. Several tests end by leaving a view and pushing it
// anew, which tells what is kept in progress from what lives in the view.
class RestaurantTest : public EveningRestTest {
protected:
    // The block is held by the game manager and not by a view, so it can be read across a pop,
    // when the view that started the scene has gone.
    static bool blocked() { return GameManager::getInstance()->isIgnoringInteractionEvents(); }
};

TEST_F(RestaurantTest, TheHubFollowsProgressAndOffersTheSideTablesOnlyAfterTheirSteps) {
    struct Case {
        const char* name;
        playtest::Progress progress;
        std::vector<const char*> shown;
        std::vector<const char*> hidden;
    };
    // Each case lists just the nodes its progress should affect. The left spot appears with
    // CENTRE_MAN_FELL and the right one with DISH_LAID. The last case leaves both conditions out,
    // which shows that the waiter, the girl and the pasta depend on neither.
    const std::vector<Case> cases = {
        {"first visit",
         {{}, {ConditionIds::CYCLIST_FELL}},
         {"juice", "pasta", "woman_center", "girl_center", "man_center", "over", "center", "pasta_touch"},
         {"pancake", "woman_right", "waiter_right", "left", "right"}},
        {"man fallen", {{}, {ConditionIds::CYCLIST_FELL, ConditionIds::CENTRE_MAN_FELL}}, {"left"},
         {"man_center", "right"}},
        {"pancake used, dish laid",
         {{ItemIds::DOUGHNUTS}, {ConditionIds::CYCLIST_FELL, ConditionIds::CENTRE_MAN_FELL, ConditionIds::DISH_LAID}},
         {"pancake", "woman_right", "right", "left"}, {"woman_center"}},
        {"bell rung, pasta eaten",
         {{ItemIds::EVENING_FORK}, {ConditionIds::CYCLIST_FELL, ConditionIds::RIGHT_TABLE_BELL_RUNG}}, {"waiter_right"},
         {"girl_center", "pasta"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openOverEvening<Restaurant21>(c.progress);
        for (const char* node : c.shown) EXPECT_TRUE(shownIn("Restaurant21", node)) << node;
        for (const char* node : c.hidden) EXPECT_FALSE(shownIn("Restaurant21", node)) << node;
        // Without a restart the conditions of one case would carry into the next, and a node could
        // show for the wrong reason.
        restart();
    }
}

TEST_F(RestaurantTest, EverySpotOpensItsTable) {
    // Without the fallen man and the laid dish the hub hides the left and right spots, and those
    // two could not be tapped.
    openOverEvening<Restaurant21>(
        {{}, {ConditionIds::CYCLIST_FELL, ConditionIds::CENTRE_MAN_FELL, ConditionIds::DISH_LAID}});
    ASSERT_TRUE(opens<TableOver21>("Restaurant21", "over"));
    back();
    ASSERT_TRUE(opens<TableLeft21>("Restaurant21", "left"));
    back();
    ASSERT_TRUE(opens<TableRight21>("Restaurant21", "right"));
    back();
    ASSERT_TRUE(opens<TableCenter21>("Restaurant21", "center"));
    back();
    ASSERT_TRUE(opens<TableCenterPasta21>("Restaurant21", "pasta_touch"));
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(faultLines().empty()) << faultLines().front();
}

TEST_F(RestaurantTest, TheCorkscrewOpensTheBottleAndTheTablePoursOnce) {
    openOverEvening<TableRight21>({}, {ItemIds::EVENING_CORKSCREW});
    EXPECT_TRUE(shownIn("TableRight21", "cork"));
    EXPECT_EQ(opacityIn("TableRight21", "wine"), 0);
    ASSERT_TRUE(opens<WineBottle21>("TableRight21", "bottle"));
    dragOnto(ItemIds::EVENING_CORKSCREW, "WineBottle21", "touch");
    EXPECT_TRUE(used(ItemIds::EVENING_CORKSCREW));
    EXPECT_TRUE(blocked());
    // Times count from the drop: the cork is still in at 1.9 s and out at 2.0 s, the bottle view
    // is on top at 4.3 s and gone at 4.6 s, the wine is fully shown at 7.6 s, and the block is
    // over at 8.1 s.
    seconds(1.9);
    EXPECT_TRUE(shownIn("WineBottle21", "cork"));
    seconds(0.1);
    EXPECT_FALSE(shownIn("WineBottle21", "cork")) << "pulled 2 s after the drop";
    EXPECT_EQ(played(SoundManager::fileName::CORK), 1);
    seconds(2.3);
    EXPECT_NE(top<WineBottle21>(), nullptr);
    seconds(0.3);
    ASSERT_NE(top<TableRight21>(), nullptr) << "the bottle leaves on the fade's dark, 4.5 s in";
    // At this point the pour has still to play, so the record does not depend on the scene being
    // watched to its end.
    EXPECT_TRUE(complete(ConditionIds::WINE_POURED)) << "recorded before the pour is seen";
    EXPECT_FALSE(shownIn("TableRight21", "bottle"));
    EXPECT_FALSE(shownIn("TableRight21", "cork"));
    seconds(3.0);
    EXPECT_EQ(opacityIn("TableRight21", "wine"), 255);
    EXPECT_EQ(played(SoundManager::fileName::TEA_SHORT), 1);
    seconds(0.5);
    EXPECT_FALSE(blocked()) << "the 8 s block is over";
    back();
    pushOver<TableRight21>();
    // Longer than the 3 s the first pour was given to show, so a second pour would have been heard
    // by now.
    seconds(3.5);
    EXPECT_EQ(opacityIn("TableRight21", "wine"), 255);
    EXPECT_EQ(played(SoundManager::fileName::TEA_SHORT), 0) << "poured once";
}

TEST_F(RestaurantTest, TheBellOnlyKnocksBeforeTheWineAndItsSpotRestsASecond) {
    openOverEvening<TableRight21>();
    ASSERT_TRUE(opens<TableRightBell21>("TableRight21", "bell"));
    EXPECT_FALSE(shownIn("TableRightBell21", "wine"));
    ASSERT_TRUE(tapIn("TableRightBell21", "touch", 0.1));
    EXPECT_EQ(played(SoundManager::fileName::KNOCK), 1);
    EXPECT_FALSE(shownIn("TableRightBell21", "touch")) << "the knock cannot be repeated at once";
    // The spot was hidden 0.1 s after the tap; one more second takes it past its rest, and the
    // next tap can land.
    seconds(1.0);
    EXPECT_TRUE(shownIn("TableRightBell21", "touch"));
    ASSERT_TRUE(tapIn("TableRightBell21", "touch", 0.1));
    EXPECT_EQ(played(SoundManager::fileName::KNOCK), 2);
    // Two knocks must leave the condition open; what makes the bell ring is the poured wine, not
    // the number of taps.
    EXPECT_FALSE(complete(ConditionIds::RIGHT_TABLE_BELL_RUNG));
}

TEST_F(RestaurantTest, TheBellRungCallsTheWaiterOnceAndIsGoneForGood) {
    // Starts with the wine already poured, so the bell rings at the first tap.
    openOverEvening<TableRight21>({{ItemIds::EVENING_CORKSCREW}, {ConditionIds::WINE_POURED}});
    EXPECT_EQ(opacityIn("TableRight21", "waiter"), 0);
    ASSERT_TRUE(opens<TableRightBell21>("TableRight21", "bell"));
    EXPECT_TRUE(shownIn("TableRightBell21", "wine"));
    ASSERT_TRUE(tapIn("TableRightBell21", "touch", 0.2));
    EXPECT_TRUE(complete(ConditionIds::RIGHT_TABLE_BELL_RUNG));
    EXPECT_EQ(played(SoundManager::fileName::CALL_BELL), 1);
    EXPECT_TRUE(blocked());
    // With the 0.2 s spent in the tap this makes 2.6 s, just past the pop. A further 2.6 s brings
    // the total to 5.2 s, when the waiter is fully shown and the block has ended.
    seconds(2.4);
    ASSERT_NE(top<TableRight21>(), nullptr) << "popped at 2.5 s on the dark";
    EXPECT_TRUE(complete(ConditionIds::RIGHT_TABLE_WAITER_CAME));
    seconds(2.6);
    EXPECT_EQ(opacityIn("TableRight21", "waiter"), 255);
    EXPECT_FALSE(blocked());
    // The bell's view can still be opened from the table; it is the spot inside it that has gone.
    ASSERT_TRUE(opens<TableRightBell21>("TableRight21", "bell"));
    EXPECT_FALSE(shownIn("TableRightBell21", "touch")) << "rung once";
}

TEST_F(RestaurantTest, FiveDrinksInOneVisitLayTheManOut) {
    openOverEvening<TableCenter21>({}, {ItemIds::EVENING_DRINK});
    // The same spot takes both the tap and the dropped drink, so a tap before the drop must do
    // nothing.
    ASSERT_TRUE(tapIn("TableCenter21", "touch", 0.1));
    EXPECT_EQ(played(SoundManager::fileName::DRINK), 0) << "no drink in an empty glass";
    dragOnto(ItemIds::EVENING_DRINK, "TableCenter21", "touch");
    EXPECT_TRUE(used(ItemIds::EVENING_DRINK));
    seconds(2.0);
    EXPECT_EQ(opacityIn("TableCenter21", "glass"), 255);
    for (int drink = 1; drink <= 4; ++drink) {
        // Each tap is followed by 2.6 s so that one drink is over before the next tap; taps in
        // quicker succession would not test the count.
        ASSERT_TRUE(tapIn("TableCenter21", "touch", 2.6)) << drink;
        EXPECT_EQ(top<TableCenter21>()->drinks(), drink);
    }
    // Four drinks are one short, which fixes the limit at exactly five together with the next tap.
    EXPECT_FALSE(complete(ConditionIds::CENTRE_MAN_FELL));
    ASSERT_TRUE(tapIn("TableCenter21", "touch", 2.6));
    EXPECT_TRUE(complete(ConditionIds::CENTRE_MAN_FELL));
    EXPECT_EQ(played(SoundManager::fileName::DOWN_MAN), 1);
    seconds(1.0);
    EXPECT_EQ(opacityIn("TableCenter21", "man"), 0);
    // The spot can still be tapped after the man has faded out, so the check is on the sound
    // count, which must stay at the five drinks he took.
    ASSERT_TRUE(tapIn("TableCenter21", "touch", 2.6));
    EXPECT_EQ(played(SoundManager::fileName::DRINK), 5) << "a man gone takes no drink";
    back();
    pushOver<TableCenter21>();
    EXPECT_EQ(opacityIn("TableCenter21", "man"), 0);
    EXPECT_EQ(opacityIn("TableCenter21", "glass"), 255) << "the glass stays full";
}

TEST_F(RestaurantTest, DrinksAreCountedPerVisitAndTheManSwaysMoreWithEach) {
    // The drink is already used, so the glass is full and the first tap counts as a drink.
    openOverEvening<TableCenter21>({{ItemIds::EVENING_DRINK}, {}});
    for (int drink = 1; drink <= 3; ++drink) ASSERT_TRUE(tapIn("TableCenter21", "touch", 2.6));
    // The sway of three points: 141 to 144 and back.
    float low = 1e9f, high = -1e9f;
    // The position is read after every single frame, because the check needs both ends of the
    // swing to within 0.01. Three drinks give 144 - 141 = 3 points.
    for (int frame = 0; frame < 24; ++frame) {
        engine::Driver().step(1);
        float y = nodeIn("TableCenter21", "man")->getPositionY();
        low = std::min(low, y);
        high = std::max(high, y);
    }
    EXPECT_NEAR(low, 141.0f, 0.01f);
    EXPECT_NEAR(high, 144.0f, 0.01f);
    back();
    pushOver<TableCenter21>();
    EXPECT_EQ(top<TableCenter21>()->drinks(), 0);
    // Seven drinks in all by now, but four in this visit, so a count kept across visits would
    // already have laid him out.
    for (int drink = 1; drink <= 4; ++drink) ASSERT_TRUE(tapIn("TableCenter21", "touch", 2.6));
    EXPECT_FALSE(complete(ConditionIds::CENTRE_MAN_FELL)) << "the drinks of the first visit are lost";
    ASSERT_TRUE(tapIn("TableCenter21", "touch", 2.6));
    EXPECT_TRUE(complete(ConditionIds::CENTRE_MAN_FELL));
}

TEST_F(RestaurantTest, TheForkEatsThePastaAndTheBrushDipsOnlyInTheEmptyPlate) {
    openOverEvening<TableCenterPasta21>({}, {ItemIds::EVENING_FORK, ItemIds::EVENING_BRUSH});
    EXPECT_TRUE(shownIn("TableCenterPasta21", "pasta"));
    // The refused brush must stay usable, as the same one is dropped again once the plate is
    // empty.
    dragOnto(ItemIds::EVENING_BRUSH, "TableCenterPasta21", "touch");
    EXPECT_FALSE(used(ItemIds::EVENING_BRUSH)) << "no dip while the pasta is there";
    dragOnto(ItemIds::EVENING_FORK, "TableCenterPasta21", "touch");
    EXPECT_TRUE(used(ItemIds::EVENING_FORK));
    EXPECT_TRUE(blocked());
    // The pasta is still there at 3.4 s and gone at 3.5 s; another 1.5 s brings the scene to 5 s,
    // by which time the block has lifted.
    seconds(3.4);
    EXPECT_TRUE(shownIn("TableCenterPasta21", "pasta"));
    seconds(0.1);
    EXPECT_FALSE(shownIn("TableCenterPasta21", "pasta")) << "eaten on the fade's dark, 3.5 s in";
    EXPECT_FALSE(shownIn("TableCenterPasta21", "fork"));
    EXPECT_EQ(played(SoundManager::fileName::RAMEN), 0) << "a non-Japanese device is silent";
    seconds(1.5);
    EXPECT_FALSE(blocked());
    dragOnto(ItemIds::EVENING_BRUSH, "TableCenterPasta21", "touch");
    EXPECT_TRUE(blocked());
    seconds(1.0);
    EXPECT_EQ(played(SoundManager::fileName::INK), 1);
    // At 1 s the ink has sounded but the new brush is not yet given; it is there by 3.1 s.
    EXPECT_FALSE(got(ItemIds::EVENING_RED_BRUSH));
    seconds(2.1);
    EXPECT_TRUE(used(ItemIds::EVENING_BRUSH));
    EXPECT_TRUE(got(ItemIds::EVENING_RED_BRUSH));
    // Getting the red brush brings up the item view, which is closed first so that back() acts on
    // the plate.
    closeItemView();
    back();
    pushOver<TableCenterPasta21>();
    EXPECT_FALSE(shownIn("TableCenterPasta21", "pasta")) << "the empty plate";
}

}  // namespace
}  // namespace eveningrest
