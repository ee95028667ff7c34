// The game ended in the middle of the TV board's and the beach's sequences: what reached the disk
// is what the next start draws. The locks keep nothing of their own between visits or runs: the
// press history is the lock's, the answers are constant.

#include "TvDayFixture.h"
#include "chapters/hotel_day/Door9.h"
#include "chapters/hotel_day/TvBoard9.h"
#include "chapters/hotel_day/TvBoardBooksBroken9.h"
#include "chapters/hotel_day/TvBoardCenter9.h"
#include "chapters/hotel_day/TvBoardCenterInput9.h"
#include "chapters/hotel_day/TvBoardKey9.h"
#include "chapters/hotel_day/TvBoardLeft9.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"

namespace tvday {
namespace {

using SM = SoundManager::fileName;

// Stops the game with kill() at a chosen moment of a sequence and starts it again with a bare
// startDay(), so the layers can draw only from what had been saved. Each wait before kill() falls
// after the first save and before the step that would normally follow. The next drawing of the hub
// or the cabinet then has to make up for the lost step.
class RestartTest : public TvDayTest {};

TEST_F(RestartTest, TheBellRungBeforeTheFadeBringsTheWaiterAtTheNextStart) {
    openDay<Door9>({{ItemIds::HAMMER}, {}});
    ASSERT_TRUE(tapIn("Door9", "chair", 0.3));
    ASSERT_TRUE(tapIn("BeachChair9", "touch", 0.3));
    // One second in, the ring is saved, but the fade's middle at 2.5 s, where the waiter's
    // condition is set, has not come.
    ASSERT_TRUE(tapIn("Bell9", "touch", 1.0));
    kill();
    startDay();
    EXPECT_TRUE(complete(ConditionIds::HOTEL_BELL_RUNG));
    EXPECT_FALSE(complete(ConditionIds::HOTEL_WAITER_CAME));
    // Pushing the door is enough to set the condition that was still open a line before; his
    // coming then runs its full length.
    pushOver<Door9>();
    EXPECT_TRUE(savedComplete(ConditionIds::HOTEL_WAITER_CAME));
    seconds(4.1);
    EXPECT_EQ(opacityIn("Door9", "waiter"), 255);
    EXPECT_EQ(played(SM::CART), 1);
}

TEST_F(RestartTest, TheKeyTurnedBeforeTheKeyholeClosedOpensTheLeftDoorAtTheNextVisit) {
    openDay<TvBoardLeft9>({}, {ItemIds::TV_BOARD_KEY});
    ASSERT_TRUE(tapIn("TvBoardLeft9", "touch", 0.3));
    useOn(ItemIds::TV_BOARD_KEY, "TvBoardKey9", "touch", true, [] { return used(ItemIds::TV_BOARD_KEY); });
    // Two seconds into a turn that lasts five: the key is used up, but the keyhole has not popped
    // and the cabinet has not been drawn again.
    seconds(2.0);
    kill();
    startDay();
    EXPECT_TRUE(used(ItemIds::TV_BOARD_KEY));
    EXPECT_FALSE(complete(ConditionIds::TV_LEFT_CABINET_OPENED));
    pushOver<TvBoard9>();
    ASSERT_TRUE(tapIn("TvBoard9", "left", 0.3));
    ASSERT_EQ(topName(), "TvBoardLeft9") << "no keyhole any more";
    EXPECT_TRUE(savedComplete(ConditionIds::TV_LEFT_CABINET_OPENED));
    // Together with the 0.3 s after the tap this covers the 0.9 s before the door starts to move,
    // and the opening itself.
    seconds(1.0);
    EXPECT_FLOAT_EQ(doorScale("TvBoardLeft9"), 1.12f);
    EXPECT_TRUE(itemTakeable("TvBoardLeft9"));
}

TEST_F(RestartTest, TheBookPutBackBeforeTheFadeShowsTheMendedBooksAtTheNextStart) {
    openDay<TvBoardBooksBroken9>({}, {ItemIds::BOOK});
    useOn(ItemIds::BOOK, "TvBoardBooksBroken9", "touch", true, [] { return used(ItemIds::BOOK); });
    // The fade's middle comes 1.5 s after the drop, so here the broken row is still the one on
    // screen.
    seconds(0.5);
    kill();
    startDay();
    pushOver<TvBoard9>();
    EXPECT_TRUE(shownIn("TvBoard9", "book_sort"));
    EXPECT_FALSE(shownIn("TvBoard9", "broken"));
    ASSERT_TRUE(tapIn("TvBoard9", "center", 0.3));
    ASSERT_TRUE(tapIn("TvBoardCenter9", "book_touch", 0.3));
    EXPECT_EQ(topName(), "TvBoardBooks9");
}

TEST_F(RestartTest, ALocksPressesDieWithItAndItsSolveReachesTheDiskBeforeItsPop) {
    // A copy, so the answer from before the first kill() can be compared with the constant after
    // the second.
    const std::vector<int> answer = TvBoardCenterInput9::CORRECT_ARRAY;
    openDay<TvBoardCenter9>({{ItemIds::BREAD}, {}});
    ASSERT_TRUE(tapIn("TvBoardCenter9", "touch", 0.3));
    // Five of the six, then the game ends.
    ASSERT_NO_FATAL_FAILURE(pressKeys("TvBoardCenterInput9", std::vector<int>(answer.begin(), answer.end() - 1)));
    kill();
    startDay();
    pushOver<TvBoardCenter9>();
    ASSERT_TRUE(tapIn("TvBoardCenter9", "touch", 0.3));
    auto* lock = top<TvBoardCenterInput9>();
    ASSERT_NE(lock, nullptr);
    // A new lock starts with six zeroes, one for each key of the answer.
    EXPECT_EQ(lock->history, std::vector<int>(6, 0));
    // Had the five earlier presses survived, this sixth one would complete the answer and solve
    // the lock.
    ASSERT_NO_FATAL_FAILURE(pressKey("TvBoardCenterInput9", answer.back(), 1.0));
    EXPECT_FALSE(complete(ConditionIds::TV_CENTRE_CABINET_LOCK_SOLVED)) << "the last press alone opens nothing";
    // The whole answer; the game ends between the success sound and the pop.
    ASSERT_NO_FATAL_FAILURE(pressKeys("TvBoardCenterInput9", answer));
    // Long enough for the success sound, too short for the pop, so only the solve itself can have
    // reached the disk.
    seconds(0.6);
    EXPECT_EQ(played(SM::CORRECT), 1);
    kill();
    EXPECT_EQ(TvBoardCenterInput9::CORRECT_ARRAY, answer) << "the answer is the same in every run";
    startDay();
    EXPECT_TRUE(complete(ConditionIds::TV_CENTRE_CABINET_LOCK_SOLVED));
    pushOver<TvBoardCenter9>();
    seconds(1.2);
    EXPECT_FLOAT_EQ(doorScale("TvBoardCenter9"), 1.12f) << "the first drawing after the solve opens the door";
    // The door stands open by itself here, so the first tap shuts it and the second opens it
    // again; neither brings up the lock.
    ASSERT_TRUE(tapIn("TvBoardCenter9", "touch", 0.3));
    ASSERT_TRUE(tapIn("TvBoardCenter9", "touch", 0.3));
    EXPECT_EQ(topName(), "TvBoardCenter9") << "the lock is never shown again";
}

}  // namespace
}  // namespace tvday
