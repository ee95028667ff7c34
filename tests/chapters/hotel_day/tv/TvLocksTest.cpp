// The two key-sequence locks of the TV board's cabinets: the last six presses against the
// answer, the prerequisite item, the 0.3 s wait (which no press gets into), and the cabinet below
// opening its door once the lock has gone.

#include "TvDayFixture.h"
#include "chapters/hotel_day/TvBoardCenter9.h"
#include "chapters/hotel_day/TvBoardCenterInput9.h"
#include "chapters/hotel_day/TvBoardRight9.h"
#include "chapters/hotel_day/TvBoardRightInput9.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"

namespace tvday {
namespace {

using SM = SoundManager::fileName;

// A lock as the player meets it: its cabinet, its answer and the item it waits for.
struct LockCase {
    const char* lock;
    const char* cabinet;
    std::vector<int> answer;
    int keys;
    int prerequisite;
    int lockCondition;
    int openedCondition;
};

// Built when a test runs: the answers are statics of other files.
std::vector<LockCase> locks() {
    return {
    {"TvBoardCenterInput9", "TvBoardCenter9", TvBoardCenterInput9::CORRECT_ARRAY, TvBoardCenterInput9::KEY_COUNT,
     ItemIds::BREAD, ConditionIds::TV_CENTRE_CABINET_LOCK_SOLVED, ConditionIds::TV_CENTRE_CABINET_OPENED},
    {"TvBoardRightInput9", "TvBoardRight9", TvBoardRightInput9::CORRECT_ARRAY, TvBoardRightInput9::KEY_COUNT,
     ItemIds::BOOK, ConditionIds::TV_RIGHT_CABINET_LOCK_SOLVED, ConditionIds::TV_RIGHT_CABINET_OPENED},
    };
}

class TvLocksTest : public TvDayTest {
protected:
    // The cabinet over the room, its locked door tapped: the lock on top.
    void openLock(const LockCase& c, bool prerequisiteUsed = true) {
        playtest::Progress progress;
        if (prerequisiteUsed) progress.used.push_back(c.prerequisite);
        startDay(progress);
        if (std::string(c.cabinet) == "TvBoardCenter9")
            pushOver<TvBoardCenter9>();
        else
            pushOver<TvBoardRight9>();
        ASSERT_TRUE(tapIn(c.cabinet, "touch", 0.3));
        ASSERT_EQ(topName(), c.lock);
        engine::AudioEngine::getInstance().clearPlayed();
    }
    static bool lockOnTop(const LockCase& c) { return topName() == c.lock; }
    // Long enough for the wait, the fire and the pop of a solved entry.
    void waitOut() { seconds(1.6); }
};

// Wrong runs of the answer, each entered in a fresh visit.
struct WrongEntry {
    const char* name;
    std::function<std::vector<int>(const std::vector<int>&, int keys)> make;
};

const WrongEntry WRONG[] = {
    {"one press changed",
     [](const std::vector<int>& a, int keys) { std::vector<int> w = a; w[2] = w[2] % keys + 1; return w; }},
    {"first press changed",
     [](const std::vector<int>& a, int keys) { std::vector<int> w = a; w[0] = w[0] % keys + 1; return w; }},
    {"rotated by one",
     [](const std::vector<int>& a, int) {
         std::vector<int> w(a.begin() + 1, a.end());
         w.push_back(a.front());
         return w;
     }},
    {"reversed",
     [](const std::vector<int>& a, int) { return std::vector<int>(a.rbegin(), a.rend()); }},
    {"the last five only", [](const std::vector<int>& a, int) { return std::vector<int>(a.begin() + 1, a.end()); }},
    {"the first five only", [](const std::vector<int>& a, int) { return std::vector<int>(a.begin(), a.end() - 1); }},
};

TEST_F(TvLocksTest, WrongEntriesLeaveTheLockShutAndEveryPressSounds) {
    for (const LockCase& c : locks()) {
        for (const WrongEntry& wrong : WRONG) {
            SCOPED_TRACE(std::string(c.lock) + ": " + wrong.name);
            const std::vector<int> entry = wrong.make(c.answer, c.keys);
            ASSERT_NE(entry, c.answer);
            restart();
            ASSERT_NO_FATAL_FAILURE(openLock(c));
            ASSERT_NO_FATAL_FAILURE(pressKeys(c.lock, entry));
            waitOut();
            EXPECT_TRUE(lockOnTop(c));
            EXPECT_FALSE(complete(c.lockCondition));
            EXPECT_EQ(played(SM::VANITY_BTN), static_cast<int>(entry.size()));
            EXPECT_EQ(played(SM::CORRECT), 0);
        }
    }
}

TEST_F(TvLocksTest, TheRightSixAfterAnyPressesSolveItAndTheCabinetOpensItsDoorBelow) {
    for (const LockCase& c : locks()) {
        SCOPED_TRACE(c.lock);
        restart();
        ASSERT_NO_FATAL_FAILURE(openLock(c));
        // A wrong start first: only the last six count.
        ASSERT_NO_FATAL_FAILURE(pressKeys(c.lock, {c.keys, c.keys, 1}));
        ASSERT_NO_FATAL_FAILURE(pressKeys(c.lock, c.answer));
        EXPECT_EQ(played(SM::VANITY_BTN), 9) << "the press that completes the answer sounds too";
        seconds(0.2);
        EXPECT_FALSE(complete(c.lockCondition)) << "within the 0.3 s wait";
        seconds(0.2);
        EXPECT_TRUE(savedComplete(c.lockCondition));
        EXPECT_EQ(played(SM::CORRECT), 1);
        EXPECT_TRUE(lockOnTop(c)) << "popped 1 s after the solve";
        seconds(1.1);
        ASSERT_EQ(topName(), c.cabinet);
        EXPECT_TRUE(savedComplete(c.openedCondition)) << "recorded when the cabinet is drawn again";
        EXPECT_FLOAT_EQ(doorScale(c.cabinet), 1.0f);
        seconds(0.95);
        EXPECT_FLOAT_EQ(doorScale(c.cabinet), 1.12f) << "the door opens by itself 0.9 s later";
        EXPECT_TRUE(itemTakeable(c.cabinet));
        // Solved, the door only opens and shuts: the lock is never shown again.
        ASSERT_TRUE(tapIn(c.cabinet, "touch", 0.3));
        EXPECT_FLOAT_EQ(doorScale(c.cabinet), 1.0f);
        ASSERT_TRUE(tapIn(c.cabinet, "touch", 0.3));
        EXPECT_EQ(topName(), c.cabinet);
        EXPECT_FLOAT_EQ(doorScale(c.cabinet), 1.12f);
    }
}

TEST_F(TvLocksTest, APressInTheWaitIsSwallowedAndTheBackButtonIsInertUntilTheSolve) {
    for (const LockCase& c : locks()) {
        SCOPED_TRACE(c.lock);
        restart();
        ASSERT_NO_FATAL_FAILURE(openLock(c));
        ASSERT_NO_FATAL_FAILURE(pressKeys(c.lock, c.answer));
        auto* lock = dynamic_cast<PressSequenceLock*>(game()->getCurrentObjectLayer());
        ASSERT_NE(lock, nullptr);
        // The answer stands: the play scene takes every touch, so neither a key that would break
        // the match nor the back button gets through.
        const int presses = played(SM::VANITY_BTN);
        EXPECT_FALSE(tapPath(keyPath(c.lock, c.answer.back() == 1 ? 2 : 1)));
        seconds(0.05);
        EXPECT_FALSE(tapPath("GameScene/footer/back"));
        seconds(0.05);
        EXPECT_EQ(played(SM::VANITY_BTN), presses);
        EXPECT_EQ(lock->history, c.answer);
        EXPECT_TRUE(lockOnTop(c));
        // So the wait is never restarted: the solve comes 0.3 s after the last press that counted.
        seconds(0.15);
        EXPECT_TRUE(complete(c.lockCondition));
        waitOut();
        EXPECT_EQ(topName(), c.cabinet);
    }
}

TEST_F(TvLocksTest, WithoutItsItemTheAnswerDoesNothingAndOnlyAFreshEntryCountsOnceTheItemIsUsed) {
    for (const LockCase& c : locks()) {
        SCOPED_TRACE(c.lock);
        restart();
        ASSERT_NO_FATAL_FAILURE(openLock(c, false));
        ASSERT_NO_FATAL_FAILURE(pressKeys(c.lock, c.answer));
        waitOut();
        EXPECT_TRUE(lockOnTop(c));
        EXPECT_FALSE(complete(c.lockCondition));
        ASSERT_TRUE(tapPath("GameScene/footer/back")) << "no match while the item is missing: the back button works";
        seconds(0.3);
        ItemManager::getInstance()->getItem(c.prerequisite)->obtainItem();
        ItemManager::getInstance()->getItem(c.prerequisite)->use();
        ASSERT_TRUE(tapIn(c.cabinet, "touch", 0.3));
        ASSERT_TRUE(lockOnTop(c));
        auto* lock = dynamic_cast<PressSequenceLock*>(game()->getCurrentObjectLayer());
        EXPECT_EQ(lock->history, std::vector<int>(6, 0)) << "a new visit starts afresh";
        // Five presses are not enough: the starting entries match no key.
        ASSERT_NO_FATAL_FAILURE(pressKeys(c.lock, std::vector<int>(c.answer.begin() + 1, c.answer.end())));
        waitOut();
        EXPECT_FALSE(complete(c.lockCondition));
        ASSERT_NO_FATAL_FAILURE(pressKeys(c.lock, c.answer));
        waitOut();
        EXPECT_TRUE(complete(c.lockCondition));
    }
}

TEST_F(TvLocksTest, ASolvedLockOpenedOverItsCabinetTakesNoPress) {
    for (const LockCase& c : locks()) {
        SCOPED_TRACE(c.lock);
        restart();
        startDay({{c.prerequisite}, {c.lockCondition, c.openedCondition}});
        if (std::string(c.lock) == "TvBoardCenterInput9")
            pushOver<TvBoardCenterInput9>();
        else
            pushOver<TvBoardRightInput9>();
        ASSERT_NO_FATAL_FAILURE(pressKeys(c.lock, c.answer));
        waitOut();
        EXPECT_EQ(played(SM::VANITY_BTN), 0);
        EXPECT_EQ(played(SM::CORRECT), 0);
        EXPECT_TRUE(lockOnTop(c));
    }
}

TEST_F(TvLocksTest, TheCentreLockShowsTheBrokenBooksUntilTheBookIsBack) {
    openDay<TvBoardCenterInput9>();
    EXPECT_TRUE(shownIn("TvBoardCenterInput9/TvBoardCenterInput9", "book"));
    restart();
    openDay<TvBoardCenterInput9>({{ItemIds::BOOK}, {}});
    EXPECT_FALSE(shownIn("TvBoardCenterInput9/TvBoardCenterInput9", "book"));
}

}  // namespace
}  // namespace tvday
