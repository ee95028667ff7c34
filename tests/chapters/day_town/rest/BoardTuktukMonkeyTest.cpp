// The board, the tuk-tuk and the monkey of the town by day played through the driver: the board
// wiped, then written on, ending back in the room with the bell; the pizza lift and the number
// plate; the banana traded for the cutter handle, with drops during the trade and wrong items.

#include <string>

#include "RestFixture.h"
#include "chapters/day_town/Board13.h"
#include "chapters/day_town/BoardView13.h"
#include "chapters/day_town/Monkey13.h"
#include "chapters/day_town/Toktok13.h"
#include "chapters/day_town/ToktokNumber13.h"
#include "data/ItemIds.h"

namespace resttest {
namespace {

using BoardTest = RestTest;

TEST_F(BoardTest, TheChalkWaitsForTheWipeAndTheWipeKeepsTheBoardOpen) {
    ASSERT_NE(openOverTown<BoardView13>({}, {ItemIds::BOARD_CLEANER, ItemIds::CHALK}), nullptr);
    EXPECT_TRUE(shownIn("BoardView13", "close"));
    ASSERT_TRUE(opens<Board13>("BoardView13", "touch"));
    EXPECT_EQ(opacityIn("Board13", "close"), 255);
    EXPECT_EQ(opacityIn("Board13", "open"), 0);
    dragOnto(ItemIds::CHALK, "Board13", "touch");
    EXPECT_FALSE(used(ItemIds::CHALK)) << "the chalk takes only a wiped board";
    dragOnto(ItemIds::BOARD_CLEANER, "Board13", "touch");
    EXPECT_TRUE(used(ItemIds::BOARD_CLEANER));
    EXPECT_FALSE(buttonsShown());
    // A drop during the wipe does nothing.
    dropItem({"the chalk during the wipe", ItemIds::CHALK, true}, "Board13", "touch", engine::Vec2());
    seconds(0.5);
    EXPECT_FALSE(used(ItemIds::CHALK));
    seconds(1.5);
    EXPECT_EQ(played(SoundManager::fileName::ERASER), 1);
    seconds(2.9);
    EXPECT_EQ(opacityIn("Board13", "close"), 0) << "the old face gone at 5 s";
    EXPECT_FALSE(buttonsShown());
    seconds(1.0);
    EXPECT_TRUE(buttonsShown()) << "input back at 5.9 s";
    ASSERT_NE(top<Board13>(), nullptr) << "wiping does not close the board";
    back();
    EXPECT_FALSE(shownIn("BoardView13", "close"));
    ASSERT_TRUE(opens<Board13>("BoardView13", "touch"));
    EXPECT_EQ(opacityIn("Board13", "close"), 0);
}

TEST_F(BoardTest, WritingEndsInTheRoomWithTheBell) {
    ASSERT_NE(openOverTown<BoardView13>({{ItemIds::BOARD_CLEANER}, {}}, {ItemIds::CHALK}), nullptr);
    ASSERT_TRUE(opens<Board13>("BoardView13", "touch"));
    select(ItemIds::CHALK);
    ASSERT_TRUE(tapIn("Board13", "touch", 0.05));
    EXPECT_TRUE(used(ItemIds::CHALK));
    seconds(2.0);
    EXPECT_EQ(played(SoundManager::fileName::CHALK), 1);
    seconds(4.0);
    EXPECT_EQ(opacityIn("Board13", "open"), 255) << "the writing in by 6 s";
    EXPECT_EQ(played(SoundManager::fileName::BELL_RESTAURANT), 0);
    seconds(2.1);
    EXPECT_EQ(played(SoundManager::fileName::BELL_RESTAURANT), 1);
    EXPECT_EQ(depth(), 1u) << "the board and its view popped at 8 s";
    EXPECT_FALSE(buttonsShown());
    seconds(1.5);
    EXPECT_TRUE(buttonsShown());
    EXPECT_TRUE(faultLines().empty()) << faultLines().front();
}

TEST_F(BoardTest, OtherItemsOnTheBoardDoNothing) {
    ASSERT_NE(openOverTown<Board13>({}, {ItemIds::BANANA, ItemIds::DAY_CORKSCREW, ItemIds::BOARD_CLEANER}), nullptr);
    for (int item : {ItemIds::BANANA, ItemIds::DAY_CORKSCREW}) {
        dragOnto(item, "Board13", "touch");
        EXPECT_FALSE(used(item)) << item;
    }
    dropItem({"the cleaner beside the board", ItemIds::BOARD_CLEANER, false}, "Board13", "touch",
             engine::Vec2(20, 240));
    seconds(1.0);
    EXPECT_FALSE(used(ItemIds::BOARD_CLEANER));
    EXPECT_EQ(opacityIn("Board13", "close"), 255);
}

using TuktukTest = RestTest;

TEST_F(TuktukTest, TheLiftIsTakenOnceAndTheBackgroundFollowsTheWaiter) {
    ASSERT_NE(openOverTown<Toktok13>(), nullptr);
    EXPECT_TRUE(shownIn("Toktok13", "close"));
    EXPECT_FALSE(shownIn("Toktok13", "open"));
    EXPECT_TRUE(shownIn("Toktok13", "waiter_center"));
    EXPECT_FALSE(shownIn("Toktok13", "shaker"));
    EXPECT_TRUE(shownIn("Toktok13", "woman"));
    ASSERT_TRUE(opens<ToktokNumber13>("Toktok13", "number"));
    EXPECT_TRUE(shownIn("ToktokNumber13", "number"));
    back();
    ASSERT_TRUE(tapIn("Toktok13", "item", 0.5));
    EXPECT_TRUE(got(ItemIds::PIZZA_LIFT));
    closeItemView();
    back();
    // The chalk written and the waiter at the counter, the corkscrew used: reopened, it shows so.
    for (int item : {ItemIds::BOARD_CLEANER, ItemIds::CHALK, ItemIds::DAY_CORKSCREW}) {
        ItemManager::getInstance()->getItem(item)->obtainItem();
        ItemManager::getInstance()->getItem(item)->use();
    }
    Restaurant13::WaiterPosition = Restaurant13::COUNTER;
    ASSERT_NE(pushOver<Toktok13>(), nullptr);
    EXPECT_FALSE(shownIn("Toktok13", "item"));
    EXPECT_FALSE(shownIn("Toktok13", "close"));
    EXPECT_TRUE(shownIn("Toktok13", "open"));
    EXPECT_TRUE(shownIn("Toktok13", "shaker"));
    EXPECT_FALSE(shownIn("Toktok13", "waiter_center"));
    EXPECT_FALSE(shownIn("Toktok13", "woman"));
}

using MonkeyTest = RestTest;

TEST_F(MonkeyTest, TheBananaIsTradedForTheHandleAtTwoSecondsOnce) {
    ASSERT_NE(openOverTown<Monkey13>({}, {ItemIds::BANANA}), nullptr);
    EXPECT_EQ(opacityIn("Monkey13", "banana"), 0);
    dragOnto(ItemIds::BANANA, "Monkey13", "touch");
    EXPECT_FALSE(used(ItemIds::BANANA)) << "the banana stays in the bar during the trade";
    // A second use during the trade: the banana is still selectable, and nothing more happens.
    select(ItemIds::BANANA);
    static_cast<void>(tapPath(pathIn("Monkey13", "touch")));
    seconds(1.0);
    EXPECT_EQ(played(SoundManager::fileName::MONKEY), 1);
    seconds(1.0);
    EXPECT_TRUE(used(ItemIds::BANANA));
    EXPECT_TRUE(got(ItemIds::DAY_CUTTER_HANDLE));
    EXPECT_EQ(ItemManager::getInstance()->getItem(ItemIds::DAY_CUTTER_HANDLE)->isUse(), false);
    EXPECT_EQ(opacityIn("Monkey13", "banana"), 255);
    seconds(0.3);
    EXPECT_TRUE(buttonsShown()) << "input back at 2.2 s";
    closeItemView();
    back();
    ASSERT_NE(pushOver<Monkey13>(), nullptr);
    EXPECT_EQ(opacityIn("Monkey13", "banana"), 255) << "drawn from the used banana";
}

TEST_F(MonkeyTest, OtherItemsOnTheMonkeyDoNothing) {
    ASSERT_NE(openOverTown<Monkey13>({}, {ItemIds::PIZZA_LIFT, ItemIds::CHALK}), nullptr);
    for (int item : {ItemIds::PIZZA_LIFT, ItemIds::CHALK}) {
        dragOnto(item, "Monkey13", "touch");
        EXPECT_FALSE(used(item)) << item;
    }
    seconds(2.5);
    EXPECT_FALSE(got(ItemIds::DAY_CUTTER_HANDLE));
    EXPECT_EQ(played(SoundManager::fileName::MONKEY), 0);
}

}  // namespace
}  // namespace resttest
