// The evening restaurant's far table and counter played through the driver: the worm on the far
// table's dish, the guest who leaves once the waiter is called, the counter behind her, the
// juice lock through its buttons (wrong entries, the bus's prerequisite, the solve, the answer
// kept and shown) and the bonus collectible the counter hands out once.

#include <string>
#include <vector>

#include "RestFixture.h"
#include "chapters/evening_town/Counter21.h"
#include "chapters/evening_town/TableOver21.h"
#include "chapters/evening_town/TableOverDish21.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "framework/GameManager.h"

namespace eveningrest {
namespace {

// Plays the far table, the counter and the juice lock as a player would, with each test starting
// the evening from chosen progress and then moving through the layers by taps. The path runs from
// the table to the counter to the lock and back by pops, so the depth of the stack matters from
// step to step. The lock's levels sit in a static list that outlives its layer, which several
// tests set beforehand or read afterwards. The waits are tuned to three delays: 0.3 s until an
// answer solves, 1 s until the lock pops, and 1 s until the bonus is found.
const char* const LOCK = "CounterJuice21";

class CounterTest : public EveningRestTest {
protected:
    // The counter reached from the far table once the waiter is called.
    void openCounter(const playtest::Progress& progress = {}) {
        // Works on a copy because the caller's progress is const; the bell condition is added to
        // whatever the test asked for, since without it the guest still hides the counter.
        playtest::Progress rung = progress;
        rung.completed.push_back(ConditionIds::RIGHT_TABLE_BELL_RUNG);
        openOverEvening<TableOver21>(rung);
        ASSERT_TRUE(opens<Counter21>("TableOver21", "counter"));
    }
    // The levels set button by button, from the right when `fromRight` (a level steps 1, 2, 3, so
    // an entry may pass the answer on its way).
    ::testing::AssertionResult enter(const std::vector<int>& levels, bool fromRight = false) {
        // Stops at the first button that cannot be set and returns that failure, leaving the
        // remaining buttons untouched.
        for (size_t k = 0; k < levels.size(); ++k) {
            // The list counts from 0 and the buttons from 1. With four levels from the right, k =
            // 0 gives b = 3, so button 4 is set first.
            size_t b = fromRight ? levels.size() - 1 - k : k;
            ::testing::AssertionResult set = pressTo(LOCK, static_cast<int>(b + 1), levels[b]);
            if (!set) return set;
        }
        return ::testing::AssertionSuccess();
    }
    // Reads the levels drawn on the four bars, left to right, not the static list, so a test can
    // check the picture and the stored entry separately.
    std::vector<int> shownLevels() {
        std::vector<int> levels;
        for (int b = 1; b <= 4; ++b) levels.push_back(barLevel(LOCK, b));
        return levels;
    }
};

TEST_F(CounterTest, TheGuestHidesTheCounterUntilTheWaiterIsCalled) {
    openOverEvening<TableOver21>();
    EXPECT_TRUE(shownIn("TableOver21", "woman"));
    EXPECT_FALSE(shownIn("TableOver21", "counter"));
    EXPECT_TRUE(shownIn("TableOver21", "worm"));
    EXPECT_FALSE(shownIn("TableOver21", "juice"));
    ASSERT_TRUE(opens<TableOverDish21>("TableOver21", "table"));
    EXPECT_TRUE(shownIn("TableOverDish21", "woman"));
    // The guest's presence depends on the progress the stage starts with, so the second half needs
    // a new start with the bell already rung.
    restart();
    openOverEvening<TableOver21>({{}, {ConditionIds::RIGHT_TABLE_BELL_RUNG}});
    EXPECT_FALSE(shownIn("TableOver21", "woman"));
    ASSERT_TRUE(opens<TableOverDish21>("TableOver21", "table"));
    EXPECT_FALSE(shownIn("TableOverDish21", "woman"));
}

TEST_F(CounterTest, TheWormIsTakenFromTheStartAndThenGoneFromBothTables) {
    openOverEvening<TableOver21>();
    ASSERT_TRUE(opens<TableOverDish21>("TableOver21", "table"));
    ASSERT_TRUE(shownIn("TableOverDish21", "item"));
    ASSERT_TRUE(tapIn("TableOverDish21", "item", 0.3));
    EXPECT_TRUE(got(ItemIds::WORM));
    closeItemView();
    back();
    EXPECT_FALSE(shownIn("TableOver21", "worm"));
    ASSERT_TRUE(opens<TableOverDish21>("TableOver21", "table"));
    EXPECT_FALSE(shownIn("TableOverDish21", "item"));
}

TEST_F(CounterTest, AFreshLockFillsAButtonInThreePressesAndTheFourthEmptiesIt) {
    openCounter();
    ASSERT_TRUE(opens<CounterJuice21>("Counter21", "touch"));
    EXPECT_EQ(shownLevels(), (std::vector<int>{0, 0, 0, 0}));
    for (int level : {1, 2, 3, 0}) {
        ASSERT_TRUE(pressBar(LOCK, 2));
        EXPECT_EQ(barLevel(LOCK, 2), level);
        // Button 2 is entry 1 of the list; the stored level must follow the drawn one after every
        // press, including the wrap from 3 to 0.
        EXPECT_EQ(CounterJuice21::currentBarList[1], level);
    }
    EXPECT_EQ(played(SoundManager::fileName::JUICE_INPUT), 4);
}

TEST_F(CounterTest, WrongEntriesNeverSolve) {
    const std::vector<std::vector<int>> wrong = {
        {0, 0, 0, 0}, {2, 3, 1, 1}, {3, 2, 1, 2}, {2, 3, 1, 3}, {1, 3, 1, 2}, {2, 3, 2, 2}, {2, 1, 3, 2}, {3, 3, 3, 3},
    };
    for (const std::vector<int>& entry : wrong) {
        SCOPED_TRACE(::testing::PrintToString(entry));
        // The static list is put back before the lock opens, so a round does not depend on what
        // the previous entry left there.
        CounterJuice21::currentBarList = CounterJuice21::DEFAULT_BAR_LIST;
        openCounter({{}, {ConditionIds::EVENING_BUS_LEFT}});
        ASSERT_TRUE(opens<CounterJuice21>("Counter21", "touch"));
        // Entered from the right because {2, 3, 1, 3} from the left would stand at 2, 3, 1, 2
        // while button 4 climbs to 3, and could solve on the way. From the right, button 4 is
        // already at 3 before the others move.
        ASSERT_TRUE(enter(entry, true));
        // Longer than the 0.3 s solve delay, so a solve would have happened by now.
        seconds(0.5);
        EXPECT_FALSE(complete(ConditionIds::EVENING_COUNTER_JUICE_SOLVED));
        EXPECT_NE(top<CounterJuice21>(), nullptr);
        // A wrong entry is neither cleared nor corrected; the bars keep what was pressed.
        EXPECT_EQ(shownLevels(), entry);
        restart();
    }
}

TEST_F(CounterTest, TheAnswerBeforeTheBusHasLeftWaitsAndSolvesOnTheNextOpening) {
    openCounter();
    ASSERT_TRUE(opens<CounterJuice21>("Counter21", "touch"));
    ASSERT_TRUE(enter(CounterJuice21::CORRECT_BAR_LIST));
    seconds(1.0);
    EXPECT_FALSE(complete(ConditionIds::EVENING_COUNTER_JUICE_SOLVED));
    back();
    ASSERT_NE(top<Counter21>(), nullptr) << "the back button works";
    ProgressManager::getInstance()->complateCondition(ConditionIds::EVENING_BUS_LEFT);
    // Opened with no wait, so the kept levels are read before the 0.3 s delay can solve the lock.
    ASSERT_TRUE(opens<CounterJuice21>("Counter21", "touch", 0.0));
    EXPECT_EQ(shownLevels(), CounterJuice21::CORRECT_BAR_LIST) << "the levels stayed";
    seconds(0.4);
    EXPECT_TRUE(complete(ConditionIds::EVENING_COUNTER_JUICE_SOLVED)) << "0.3 s after it opens, without a press";
}

TEST_F(CounterTest, TheSolvePopsBackToTheCounterWhichServesAndHandsOutTheBonusOnce) {
    openCounter({{}, {ConditionIds::EVENING_BUS_LEFT}});
    EXPECT_FALSE(shownIn("Counter21", "juice"));
    ASSERT_TRUE(opens<CounterJuice21>("Counter21", "touch"));
    ASSERT_TRUE(enter(CounterJuice21::CORRECT_BAR_LIST));
    seconds(0.4);
    ASSERT_TRUE(complete(ConditionIds::EVENING_COUNTER_JUICE_SOLVED));
    EXPECT_EQ(played(SoundManager::fileName::CORRECT), 1);
    // The buttons stay hidden between the solve and the pop, so the player cannot leave in that
    // second.
    EXPECT_FALSE(buttonsShown());
    EXPECT_EQ(CounterJuice21::currentBarList, CounterJuice21::CORRECT_BAR_LIST) << "the solve keeps the entry";
    seconds(1.0);
    ASSERT_NE(top<Counter21>(), nullptr) << "popped 1 s after the solve";
    EXPECT_TRUE(shownIn("Counter21", "juice"));
    // About 1.4 s after the last press: the pop came at about 1.3 s and the find is due at about
    // 2.3 s, so the counter already serves but the bonus is still pending.
    EXPECT_FALSE(got(ItemIds::COUNTER_FLOWER));
    seconds(1.1);
    EXPECT_TRUE(got(ItemIds::COUNTER_FLOWER)) << "found 1 s after the redraw";
    closeItemView();
    seconds(2.0);
    ASSERT_TRUE(opens<CounterJuice21>("Counter21", "touch"));
    EXPECT_EQ(shownLevels(), CounterJuice21::CORRECT_BAR_LIST);
    ASSERT_TRUE(pressBar(LOCK, 1));
    EXPECT_EQ(barLevel(LOCK, 1), 2) << "a solved lock ignores presses";
    back();
    seconds(1.5);
    // The 1.5 s back on the counter outlasts the find delay, so a repeated find would have run by
    // now. The message is evaluated only on failure, so front() is not called on an empty list.
    EXPECT_TRUE(faultLines().empty()) << faultLines().front();
    back();
    EXPECT_TRUE(shownIn("TableOver21", "juice"));
}

TEST_F(CounterTest, LeavingTheCounterWithinTheSecondLeavesTheBonusForTheNextVisit) {
    openCounter({{}, {ConditionIds::EVENING_BUS_LEFT, ConditionIds::EVENING_COUNTER_JUICE_SOLVED}});
    seconds(0.5);
    back();
    // Together with the 0.5 s on the counter this passes the 1 s delay, so a find that survived
    // the layer would show up here.
    seconds(1.0);
    EXPECT_FALSE(got(ItemIds::COUNTER_FLOWER)) << "the pending find left with the layer";
    ASSERT_TRUE(opens<Counter21>("TableOver21", "counter", 1.1));
    EXPECT_TRUE(got(ItemIds::COUNTER_FLOWER));
}

TEST_F(CounterTest, ASolvedLockShowsTheAnswerWhateverTheBarsHold) {
    // Levels that differ from the answer, set before the lock opens, prove that the solved state
    // and not the list decides what is drawn.
    CounterJuice21::currentBarList = {1, 1, 1, 1};
    openCounter({{}, {ConditionIds::EVENING_BUS_LEFT, ConditionIds::EVENING_COUNTER_JUICE_SOLVED}});
    ASSERT_TRUE(opens<CounterJuice21>("Counter21", "touch"));
    EXPECT_EQ(shownLevels(), CounterJuice21::CORRECT_BAR_LIST);
}

TEST_F(CounterTest, TheStagesResetKeepsTheEnteredBarsAndANewGameEmptiesThem) {
    openCounter({{}, {ConditionIds::EVENING_BUS_LEFT}});
    ASSERT_TRUE(opens<CounterJuice21>("Counter21", "touch"));
    ASSERT_TRUE(enter(CounterJuice21::CORRECT_BAR_LIST));
    // Solve, pop and find take about 2.3 s in all, so the bonus's item view is open when the reset
    // runs and has to be closed before the counter is on top again.
    seconds(2.5);
    ASSERT_TRUE(complete(ConditionIds::EVENING_COUNTER_JUICE_SOLVED));
    ProgressManager::getInstance()->resetGingerBread();
    EXPECT_FALSE(complete(ConditionIds::EVENING_COUNTER_JUICE_SOLVED));
    EXPECT_FALSE(complete(ConditionIds::EVENING_BUS_LEFT));
    EXPECT_EQ(CounterJuice21::currentBarList, CounterJuice21::CORRECT_BAR_LIST);
    // The replay: once the bus has left again the kept answer solves as the lock opens.
    closeItemView();
    ASSERT_NE(top<Counter21>(), nullptr);
    ProgressManager::getInstance()->complateCondition(ConditionIds::EVENING_BUS_LEFT);
    ASSERT_TRUE(opens<CounterJuice21>("Counter21", "touch", 0.0));
    EXPECT_EQ(shownLevels(), CounterJuice21::CORRECT_BAR_LIST);
    seconds(0.4);
    EXPECT_TRUE(complete(ConditionIds::EVENING_COUNTER_JUICE_SOLVED));
    // Unlike the stage's reset above, the full reset also returns the static list to its default.
    ProgressManager::getInstance()->resetAllData();
    EXPECT_EQ(CounterJuice21::currentBarList, CounterJuice21::DEFAULT_BAR_LIST);
}

}  // namespace
}  // namespace eveningrest
