// What the evening restaurant leaves on the disk: the cyclist's fall, the wine's pour and the
// waiter's arrival are recorded before they are seen, so an app killed meanwhile reopens them
// done and plays them no more; the counter's bonus is found once.

#include "RestFixture.h"
#include "chapters/evening_town/Counter21.h"
#include "chapters/evening_town/TableOver21.h"
#include "chapters/evening_town/TableRight21.h"
#include "chapters/evening_town/TableRightBell21.h"
#include "chapters/evening_town/WineBottle21.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"

namespace eveningrest {
namespace {

// Plays a scene up to a chosen moment, checks the row already written to the CSV file, then kills
// the game and reopens it to see what is drawn. In openOverEvening the first braces hold used
// items and completed conditions, the second list items already got. A reopening after kill()
// passes no seed, so what it shows has to come from the saved files.
class SavedProgressTest : public EveningRestTest {};

TEST_F(SavedProgressTest, TheFallIsSavedAsItHappensAndTheStreetThenLeadsToTheRestaurant) {
    openOverEvening<OverThere21>({{ItemIds::BANANA_PEEL}, {}});
    // The 2.9 s cover the 0.5 s before he moves, 81 steps of 5 points from 764 to 359, and the 0.5
    // s wait before the fall is recorded. The fall's scene is still running when the game is
    // killed.
    ASSERT_TRUE(tapIn("OverThere21", "touch", 2.9));
    ASSERT_TRUE(complete(ConditionIds::CYCLIST_FELL));
    EXPECT_EQ(saved("Condition.csv", ConditionIds::CYCLIST_FELL, "isComplate"), "1");
    kill();
    openOverEvening<OverThere21>();
    EXPECT_TRUE(shownIn("OverThere21", "banana")) << "the peel used is read back too";
    ASSERT_TRUE(opens<Restaurant21>("OverThere21", "touch"));
}

TEST_F(SavedProgressTest, AKillDuringThePourOrTheWaitersWalkShowsThemDoneWithoutTheScene) {
    openOverEvening<TableRight21>({}, {ItemIds::EVENING_CORKSCREW});
    ASSERT_TRUE(opens<WineBottle21>("TableRight21", "bottle"));
    dragOnto(ItemIds::EVENING_CORKSCREW, "WineBottle21", "touch");
    // The wait must end in a narrow window: the bottle's close-up has gone and the table is on top
    // again, but the wine is still at opacity 0. A change to either timing breaks one of the
    // checks below.
    seconds(4.7);
    ASSERT_NE(top<TableRight21>(), nullptr);
    EXPECT_EQ(opacityIn("TableRight21", "wine"), 0) << "the pour has not begun";
    EXPECT_EQ(saved("Condition.csv", ConditionIds::WINE_POURED, "isComplate"), "1");
    kill();
    openOverEvening<TableRight21>();
    // Read straight after the opening, with no wait, so a fade that starts again would be caught
    // at 0.
    EXPECT_EQ(opacityIn("TableRight21", "wine"), 255);
    EXPECT_FALSE(shownIn("TableRight21", "bottle"));
    ASSERT_TRUE(opens<TableRightBell21>("TableRight21", "bell"));
    ASSERT_TRUE(tapIn("TableRightBell21", "touch", 2.7));
    ASSERT_NE(top<TableRight21>(), nullptr);
    EXPECT_EQ(opacityIn("TableRight21", "waiter"), 0) << "the waiter's fade starts 1.5 s after the redraw";
    EXPECT_EQ(saved("Condition.csv", ConditionIds::RIGHT_TABLE_WAITER_CAME, "isComplate"), "1");
    kill();
    openOverEvening<TableRight21>();
    // Twice the 1.5 s delay before the waiter's fade, so a scene started again would be well under
    // way when its sound is counted.
    seconds(3.0);
    EXPECT_EQ(opacityIn("TableRight21", "waiter"), 255);
    EXPECT_EQ(played(SoundManager::fileName::TEA_SHORT), 0);
}

TEST_F(SavedProgressTest, TheCountersBonusIsFoundOnceAndARedrawAfterDoesNothing) {
    openOverEvening<TableOver21>({{},
                                  {ConditionIds::RIGHT_TABLE_BELL_RUNG, ConditionIds::EVENING_BUS_LEFT,
                                   ConditionIds::EVENING_COUNTER_JUICE_SOLVED}});
    // No tap takes the flower: with these three conditions set, opening the counter and waiting
    // 1.2 s is enough.
    ASSERT_TRUE(opens<Counter21>("TableOver21", "counter", 1.2));
    ASSERT_TRUE(got(ItemIds::COUNTER_FLOWER));
    EXPECT_EQ(saved("Item.csv", ItemIds::COUNTER_FLOWER, "isGet"), "1");
    EXPECT_EQ(played(SoundManager::fileName::ITEM_GET), 1);
    closeItemView();
    // Over the lock and back: a redraw with the bonus found.
    ASSERT_TRUE(opens<CounterJuice21>("Counter21", "touch"));
    // Longer than the 1.2 s in which the flower was first found, so a second award would show in
    // the sound count.
    back(1.5);
    EXPECT_NE(top<Counter21>(), nullptr);
    EXPECT_EQ(played(SoundManager::fileName::ITEM_GET), 1);
    EXPECT_TRUE(faultLines().empty()) << faultLines().front();
}

}  // namespace
}  // namespace eveningrest
