// The pug and the bench suitcase: the bark, the digit lock with its prerequisite, the digits kept
// between visits, and the suitcase opening once the lock has gone.

#include "BusFixture.h"
#include "chapters/day_town/PugView15.h"
#include "chapters/day_town/SuitcaseBench15.h"
#include "chapters/day_town/SuitcaseBenchInput15.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"

namespace bustest {
namespace {

using SM = SoundManager::fileName;
// The layer names are plain strings that tapIn, onTop and shownIn look up at run time, so renaming
// a layer does not break the build here but fails the lookups.
const char* const PUG = "PugView15";
const char* const CASE = "SuitcaseBench15";
const char* const LOCK = "SuitcaseBenchInput15";

class PugBenchTest : public BusTest {
protected:
    void SetUp() override {
        BusTest::SetUp();
        // The digits are a static of the lock class and outlive each test, so they are put back
        // before the test starts.
        SuitcaseBenchInput15::currentPasswords = SuitcaseBenchInput15::DEFAULT_PASSWORDS;
    }
    void TearDown() override {
        // Reset again on the way out, so that digits left by a test that stopped half-way do not
        // reach later tests in the same process.
        SuitcaseBenchInput15::currentPasswords = SuitcaseBenchInput15::DEFAULT_PASSWORDS;
        BusTest::TearDown();
    }
    // The pug's close-up over the room, the suitcase and its lock opened by taps.
    void openLock(bool baitUsed = true) {
        playtest::Progress progress;
        // The used steak is the lock's prerequisite. With baitUsed false the right digits can be
        // entered while the lock still refuses them.
        if (baitUsed) progress.used.push_back(ItemIds::STEAK);
        openDay<PugView15>(progress);
        ASSERT_TRUE(tapIn(PUG, "suitcase", 0.3));
        ASSERT_TRUE(onTop(CASE));
        ASSERT_TRUE(tapIn(CASE, "touch", 0.3));
        ASSERT_TRUE(onTop(LOCK));
        // Sounds made on the way in are dropped, so the counts in the tests start from the open
        // lock.
        engine::AudioEngine::getInstance().clearPlayed();
    }
};

TEST_F(PugBenchTest, ThePugBarksAndHidesForASecond) {
    openDay<PugView15>();
    ASSERT_TRUE(tapIn(PUG, "pug", 0.1));
    EXPECT_EQ(played(SM::PUG), 1);
    EXPECT_FALSE(shownIn(PUG, "pug"));
    EXPECT_FALSE(tapIn(PUG, "pug", 0.1)) << "no widget to tap while it hides";
    seconds(0.9);
    EXPECT_TRUE(shownIn(PUG, "pug"));
    // Still one bark: the tap that found no widget did not start a second one.
    EXPECT_EQ(played(SM::PUG), 1);
}

TEST_F(PugBenchTest, TheTimetableOpensTheSuitcaseAndItsItemIsTaken) {
    openLock();
    enterDigits(LOCK, SuitcaseBenchInput15::CORRECT_PASSWORDS);
    seconds(0.4);
    // The solve is recorded while the lock is still up. The lock then closes by itself within the
    // next 1.2 s.
    EXPECT_TRUE(complete(ConditionIds::BENCH_SUITCASE_LOCK_SOLVED));
    EXPECT_EQ(played(SM::CORRECT), 1);
    // Solving puts the static digits back, so the answer is not left standing for a later visit.
    EXPECT_EQ(SuitcaseBenchInput15::currentPasswords, SuitcaseBenchInput15::DEFAULT_PASSWORDS);
    seconds(1.2);
    ASSERT_TRUE(onTop(CASE));
    EXPECT_TRUE(complete(ConditionIds::BENCH_SUITCASE_OPENED));
    // The opening is recorded before it is drawn: the condition is already done here, while the
    // open picture needs about another second.
    EXPECT_FALSE(shownIn(CASE, "open"));
    seconds(1.1);
    EXPECT_TRUE(shownIn(CASE, "open"));
    EXPECT_FALSE(shownIn(CASE, "touch"));
    ASSERT_TRUE(takeable(CASE, "item"));
    ASSERT_TRUE(tapIn(CASE, "item", 0.5));
    EXPECT_TRUE(got(ItemIds::MILK));
    closeItemView();
    back(0.5);
    // Reopened: shut, opened by the first tap, the item never shown again.
    ASSERT_TRUE(tapIn(PUG, "suitcase", 0.3));
    EXPECT_TRUE(shownIn(CASE, "touch"));
    ASSERT_TRUE(tapIn(CASE, "touch", 0.2));
    EXPECT_TRUE(onTop(CASE));
    EXPECT_TRUE(shownIn(CASE, "open"));
    EXPECT_FALSE(shownIn(CASE, "item"));
    EXPECT_TRUE(faultLines().empty());
}

TEST_F(PugBenchTest, TheDigitsStayBetweenVisitsAndNineGoesToZero) {
    openLock();
    // Nine is set on the first digit so that one more press shows the wrap, and the 2 beside it
    // shows that the neighbour is left alone.
    enterDigits(LOCK, {9, 2, 0, 0});
    back(0.5);
    ASSERT_TRUE(tapIn(CASE, "touch", 0.3));
    ASSERT_TRUE(onTop(LOCK));
    EXPECT_EQ(digitShown(LOCK, 1), 9);
    EXPECT_EQ(digitShown(LOCK, 2), 2);
    ASSERT_TRUE(pressKey(LOCK, 1));
    EXPECT_EQ(digitShown(LOCK, 1), 0);
    // digitShown counts from 1 and the vector from 0, so digit 1 is currentPasswords[0]. The press
    // turned {9, 2, 0, 0} into {0, 2, 0, 0}, on the screen and in the stored list alike.
    EXPECT_EQ(SuitcaseBenchInput15::currentPasswords, (std::vector<int>{0, 2, 0, 0}));
}

TEST_F(PugBenchTest, TheAnswerWaitsForTheBaitAndThenSolvesWithoutAPress) {
    openLock(false);
    enterDigits(LOCK, SuitcaseBenchInput15::CORRECT_PASSWORDS);
    seconds(1.0);
    EXPECT_FALSE(complete(ConditionIds::BENCH_SUITCASE_LOCK_SOLVED));
    back(0.5);
    // The steak is used while the lock is closed, so the solve that follows can come only from the
    // lock checking its kept digits when it opens.
    ItemManager::getInstance()->getItem(ItemIds::STEAK)->use();
    ASSERT_TRUE(tapIn(CASE, "touch", 0.1));
    ASSERT_TRUE(onTop(LOCK));
    seconds(0.4);
    EXPECT_TRUE(complete(ConditionIds::BENCH_SUITCASE_LOCK_SOLVED));
    // Long enough for the lock to close and then for the suitcase to open, each about a second.
    seconds(2.5);
    EXPECT_TRUE(shownIn(CASE, "open"));
}

TEST_F(PugBenchTest, PressesInTheWaitAreSwallowed) {
    openLock();
    enterDigits(LOCK, SuitcaseBenchInput15::CORRECT_PASSWORDS);
    // If it were taken, this press would move the fourth digit off the answer before the solve.
    EXPECT_FALSE(pressKey(LOCK, 4, 0.05)) << "the answer stands: the scene takes no touch";
    seconds(0.4);
    EXPECT_TRUE(complete(ConditionIds::BENCH_SUITCASE_LOCK_SOLVED));
    EXPECT_EQ(played(SM::CORRECT), 1);
}

// Wrong entries, each set by counting its buttons up from the start: none solves the lock. A digit
// one below the answer's, as counting up past it would solve on the way.
TEST_F(PugBenchTest, WrongDigitsOpenNothing) {
    const std::vector<int>& a = SuitcaseBenchInput15::CORRECT_PASSWORDS;
    auto changed = [&a](size_t at) {
        std::vector<int> w = a;
        // Adding 9 modulo 10 steps one down without going negative: 5 becomes 4 and 0 becomes 9.
        w[at] = (w[at] + 9) % 10;
        return w;
    };
    const std::vector<std::pair<const char*, std::vector<int>>> wrong = {
        {"first digit off", changed(0)},         {"last digit off", changed(3)},
        {"middle digit off", changed(2)},        {"reversed", std::vector<int>(a.rbegin(), a.rend())},
        {"the start digits", SuitcaseBenchInput15::DEFAULT_PASSWORDS}, {"all nines", {9, 9, 9, 9}},
    };
    for (const auto& [name, digits] : wrong) {
        SCOPED_TRACE(name);
        // Guards the table itself: if the answer became a palindrome, the reversed row would equal
        // it and be no wrong entry.
        ASSERT_NE(digits, a);
        openLock();
        enterDigits(LOCK, digits);
        seconds(1.0);
        EXPECT_FALSE(complete(ConditionIds::BENCH_SUITCASE_LOCK_SOLVED));
        EXPECT_TRUE(onTop(LOCK));
        EXPECT_EQ(played(SM::CORRECT), 0);
        restart();
        // SetUp runs once for the whole loop, so the static digits are put back by hand between
        // rows.
        SuitcaseBenchInput15::currentPasswords = SuitcaseBenchInput15::DEFAULT_PASSWORDS;
    }
}

}  // namespace
}  // namespace bustest
