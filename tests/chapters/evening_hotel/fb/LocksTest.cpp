// The TV board's two drawer locks through their buttons: wrong entries leave them shut, the
// answer solves just over 0.3 s after the last press, presses during the wait restart it, the
// entries outlive the lock, and the stage's reset leaves the entries but unsolves the drawers.

#include <string>
#include <vector>

#include "FbFixture.h"
#include "chapters/evening_hotel/TvBoardLeft25.h"
#include "chapters/evening_hotel/TvBoardRight25.h"
#include "data/ConditionIds.h"

namespace eveninghotelfb {
namespace {

using LocksTest = FbTest;
constexpr const char* DIGITS = "TvBoardLeftInput25";
constexpr const char* BARS = "TvBoardRightInput25";

TEST_F(LocksTest, WrongEntriesLeaveEitherDrawerShut) {
    struct Case {
        const char* name;
        bool digits;
        std::vector<int> entry;
    };
    const std::vector<int>& digitAnswer = TvBoardLeftInput25::CORRECT_PASSWORDS;
    const std::vector<int>& barAnswer = TvBoardRightInput25::CORRECT_BAR_LIST;
    // Near misses are built from the answers, so they follow a changed answer; the modulo keeps
    // the raised digit in 0 to 9 (9 becomes 0). They are wrong entries only while neither answer
    // reads the same backwards and the bar set to 0 here is not 0 in the answer.
    const Case cases[] = {
        {"digits: the start", true, TvBoardLeftInput25::DEFAULT_PASSWORDS},
        {"digits: the last one off", true, {digitAnswer[0], digitAnswer[1], (digitAnswer[2] + 1) % 10}},
        {"digits: read backwards", true, {digitAnswer[2], digitAnswer[1], digitAnswer[0]}},
        {"bars: the start", false, TvBoardRightInput25::DEFAULT_BAR_LIST},
        {"bars: one column empty", false, {barAnswer[0], 0, barAnswer[2], barAnswer[3]}},
        {"bars: read backwards", false, {barAnswer[3], barAnswer[2], barAnswer[1], barAnswer[0]}},
    };
    // Both locks are opened once, and back() leaves the digit lock on top for the first three
    // cases; the loop swaps locks only when the kind changes.
    openHotel<TvBoardLeftInput25>();
    pushOver<TvBoardRightInput25>();
    back();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const char* lock = c.digits ? DIGITS : BARS;
        if (!namedOnTop(lock)) {
            back();
            if (c.digits) pushOver<TvBoardLeftInput25>(); else pushOver<TvBoardRightInput25>();
        }
        ASSERT_TRUE(c.digits ? enterDigits(c.entry) : enterBars(c.entry));
        // Twice the 0.3 s wait, so an entry wrongly taken as right would have been recorded by
        // now.
        seconds(0.6);
        EXPECT_FALSE(complete(ConditionIds::EVENING_TV_LEFT_DRAWER_LOCK_SOLVED));
        EXPECT_FALSE(complete(ConditionIds::EVENING_TV_RIGHT_DRAWER_LOCK_SOLVED));
        EXPECT_TRUE(namedOnTop(lock));
    }
    // The last case was a bar one, so the bar lock is still on top and takes the answer after
    // three wrong entries.
    ASSERT_TRUE(enterBars(barAnswer));
    seconds(0.4);
    EXPECT_TRUE(complete(ConditionIds::EVENING_TV_RIGHT_DRAWER_LOCK_SOLVED));
    // Solving puts the shared bar list back to its start.
    EXPECT_EQ(TvBoardRightInput25::currentBarList, TvBoardRightInput25::DEFAULT_BAR_LIST);
}

TEST_F(LocksTest, DigitNineStepsToZeroAndABarAtFourToNone) {
    openHotel<TvBoardLeftInput25>();
    // Nine presses read 9 only if this digit starts at 0; the tenth wraps it, and the sound count
    // of 10 shows that the wrapping press clicks too.
    for (int k = 0; k < 9; ++k) {
        ASSERT_TRUE(tapPath(lockPath(DIGITS, "2")));
        seconds(0.05);
    }
    EXPECT_EQ(titleIn(DIGITS, "2"), "9");
    ASSERT_TRUE(tapPath(lockPath(DIGITS, "2")));
    seconds(0.05);
    EXPECT_EQ(titleIn(DIGITS, "2"), "0");
    EXPECT_EQ(played(SoundManager::fileName::VANITY_BTN), 10);
    back();
    pushOver<TvBoardRightInput25>();
    // Five presses from an empty column: states run 0 to 4, then back to 0.
    for (int state : {1, 2, 3, 4, 0}) {
        ASSERT_TRUE(pressBar(BARS, 3));
        EXPECT_EQ(barShown(BARS, 3), state);
    }
}

TEST_F(LocksTest, WhileTheAnswerStandsTheBackButtonWaitsAndTheSolveComesJustOverAThirdOfASecondLater) {
    openHotel<TvBoardLeftInput25>();
    const size_t lockDepth = depth();
    ASSERT_TRUE(enterDigits(TvBoardLeftInput25::CORRECT_PASSWORDS));
    EXPECT_FALSE(complete(ConditionIds::EVENING_TV_LEFT_DRAWER_LOCK_SOLVED)) << "0.05 s after the last press";
    // At 0.05 s into the wait; the checks that follow fall at about 0.15 s, before the solve, and
    // 0.35 s, just after it.
    engine::Driver().tap("GameScene/footer/back");
    seconds(0.1);
    EXPECT_EQ(depth(), lockDepth) << "not popped by the back button";
    seconds(0.2);
    EXPECT_TRUE(complete(ConditionIds::EVENING_TV_LEFT_DRAWER_LOCK_SOLVED));
    // About 1.45 s after the last press, past the pop due at roughly 1.3 s.
    seconds(1.1);
    EXPECT_EQ(depth(), lockDepth - 1) << "popped 1 s after the solve";
}

TEST_F(LocksTest, EntriesOutliveTheLockAndTheStagesResetUnsolvesTheDrawersOnly) {
    openHotel<TvBoardLeftInput25>();
    // Must differ from the answer, or the lock could solve itself.
    ASSERT_TRUE(enterDigits({2, 0, 5}));
    back();
    pushOver<TvBoardLeftInput25>();
    EXPECT_EQ(titleIn(DIGITS, "1"), "2");
    EXPECT_EQ(titleIn(DIGITS, "3"), "5");
    // Completed first, so that the reset has something to clear.
    for (int id : {ConditionIds::EVENING_TV_LEFT_DRAWER_LOCK_SOLVED, ConditionIds::EVENING_TV_LEFT_DRAWER_OPENED,
                   ConditionIds::EVENING_TV_RIGHT_DRAWER_LOCK_SOLVED, ConditionIds::EVENING_TV_RIGHT_DRAWER_OPENED})
        ProgressManager::getInstance()->complateCondition(id);
    ProgressManager::getInstance()->resetGingerBread();
    for (int id : {ConditionIds::EVENING_TV_LEFT_DRAWER_LOCK_SOLVED, ConditionIds::EVENING_TV_LEFT_DRAWER_OPENED,
                   ConditionIds::EVENING_TV_RIGHT_DRAWER_LOCK_SOLVED, ConditionIds::EVENING_TV_RIGHT_DRAWER_OPENED})
        EXPECT_FALSE(complete(id)) << id;
    EXPECT_EQ(TvBoardLeftInput25::currentPasswords, (std::vector<int>{2, 0, 5})) << "the entry is the process's";
}

}  // namespace
}  // namespace eveninghotelfb
