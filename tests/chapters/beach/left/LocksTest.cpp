// The left wall's two digit locks through their buttons: wrong rows never solve, the answer
// solves 0.3 s after the last press (the cooler box's only once the heel is given), a press in
// the wait is swallowed by the solve, the digits outlive the lock and return to the start only
// on a solve, 9 goes round to 0.

#include "LeftFixture.h"
#include "chapters/beach/CameraManBag19.h"
#include "chapters/beach/CoolerBox19.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "support/SceneFileCopy.h"

namespace lefttest {
namespace {

using LocksTest = LeftTest;

struct LockCase {
    const char* lock;
    const char* container;
    int condition;
    const std::vector<int>* answer;
    const std::vector<int>* start;
    std::vector<int>* current;
    // The item whose use the lock waits for; 0: none.
    int prerequisite;
};

const LockCase LOCKS[] = {
    {"CameraManBagInput19", "CameraManBag19", ConditionIds::CAMERA_MAN_BAG_LOCK_SOLVED,
     &CameraManBagInput19::CORRECT_PASSWORDS, &CameraManBagInput19::DEFAULT_PASSWORDS,
     &CameraManBagInput19::currentPasswords, 0},
    {"CoolerBoxInput19", "CoolerBox19", ConditionIds::BEACH_COOLER_BOX_LOCK_SOLVED,
     &CoolerBoxInput19::CORRECT_PASSWORDS, &CoolerBoxInput19::DEFAULT_PASSWORDS, &CoolerBoxInput19::currentPasswords,
     ItemIds::HEEL},
};

class LocksFixture : public LeftTest {
protected:
    void openLock(const LockCase& c) {
        playtest::Progress progress;
        if (c.prerequisite) progress.used.push_back(c.prerequisite);
        startBeach(progress);
        if (std::string(c.container) == "CameraManBag19")
            pushOver<CameraManBag19>();
        else
            pushOver<CoolerBox19>();
        ASSERT_TRUE(tapIn(c.container, "touch", 0.3));
        ASSERT_EQ(topName(), c.lock);
    }
};

// Rows one digit short of the answer in each place (set from the start, so that no press passes
// the answer on the way), the answer's digits in another order, the start.
std::vector<std::vector<int>> wrongRows(const std::vector<int>& answer) {
    std::vector<std::vector<int>> rows;
    for (size_t i = 0; i < answer.size(); ++i) {
        std::vector<int> row = answer;
        row[i] = (row[i] + 9) % 10;
        rows.push_back(row);
    }
    rows.push_back({answer[2], answer[1], answer[0]});
    rows.push_back({0, 0, 0});
    return rows;
}

TEST_F(LocksFixture, WrongRowsNeverSolveAndTheBackButtonStaysAlive) {
    for (const LockCase& c : LOCKS) {
        SCOPED_TRACE(c.lock);
        for (const std::vector<int>& row : wrongRows(*c.answer)) {
            ASSERT_NE(row, *c.answer);
            *c.current = *c.start;
            ASSERT_NO_FATAL_FAILURE(openLock(c));
            ASSERT_NO_FATAL_FAILURE(setDigits(c.lock, row));
            seconds(0.6);
            EXPECT_FALSE(complete(c.condition));
            EXPECT_EQ(*c.current, row);
            back(0.4);
            EXPECT_EQ(topName(), c.container);
            restart();
        }
    }
}

TEST_F(LocksFixture, AnswerSolvesOnceAfterTheWaitAndResetsTheDigits) {
    for (const LockCase& c : LOCKS) {
        SCOPED_TRACE(c.lock);
        ASSERT_NO_FATAL_FAILURE(openLock(c));
        ASSERT_NO_FATAL_FAILURE(setDigits(c.lock, *c.answer, 0.0));
        seconds(0.2);
        EXPECT_FALSE(complete(c.condition));
        (void)tapPath("GameScene/footer/back");
        seconds(0.05);
        EXPECT_EQ(topName(), c.lock) << "the back button is dead while the answer waits";
        seconds(0.1);
        EXPECT_TRUE(savedComplete(c.condition));
        EXPECT_EQ(*c.current, *c.start);
        EXPECT_EQ(played(SoundManager::fileName::CORRECT), 1);
        // Presses during the solve's block reach no button.
        (void)tapPath(lockPath(c.lock, "1"));
        EXPECT_EQ(titleIn(c.lock, "1"), std::to_string(c.answer->front()));
        seconds(1.0);
        EXPECT_EQ(topName(), c.container);
        restart();
    }
}

TEST_F(LocksFixture, PressWithinTheWaitIsSwallowedAndTheAnswerTakenOnce) {
    for (const LockCase& c : LOCKS) {
        SCOPED_TRACE(c.lock);
        ASSERT_NO_FATAL_FAILURE(openLock(c));
        ASSERT_NO_FATAL_FAILURE(setDigits(c.lock, *c.answer, 0.0));
        seconds(0.1);
        (void)tapPath(lockPath(c.lock, "3"));
        EXPECT_EQ(titleIn(c.lock, "3"), std::to_string(c.answer->back()));
        seconds(1.5);
        EXPECT_TRUE(complete(c.condition));
        EXPECT_EQ(played(SoundManager::fileName::CORRECT), 1);
        EXPECT_EQ(topName(), c.container);
        restart();
    }
}

TEST_F(LocksFixture, DigitsOutliveTheLockAndNineGoesRoundToZero) {
    const LockCase& c = LOCKS[0];
    ASSERT_NO_FATAL_FAILURE(openLock(c));
    for (int press = 0; press < 9; ++press) ASSERT_TRUE(pressIn(c.lock, "2", 0.05));
    EXPECT_EQ(titleIn(c.lock, "2"), "9");
    ASSERT_TRUE(pressIn(c.lock, "2", 0.05));
    EXPECT_EQ(titleIn(c.lock, "2"), "0");
    ASSERT_TRUE(pressIn(c.lock, "1", 0.05));
    back(0.4);
    ASSERT_TRUE(tapIn(c.container, "touch", 0.3));
    EXPECT_EQ(titleIn(c.lock, "1"), "1");
    EXPECT_EQ(titleIn(c.lock, "2"), "0");
    EXPECT_EQ(*c.current, (std::vector<int>{1, 0, 0}));
}

TEST_F(LocksTest, EachLockAndCloseUpFailsWithALineNamingItsFileAndTheNode) {
    testsupport::expectEachFailsNamingFileAndNode(startBeach(), writable.path(), {
        testsupport::without<CameraManBagInput19>({"front", "3"}),
        testsupport::without<CoolerBoxInput19>({"front", "2"}),
        testsupport::without<CameraManBag19>({"front", "open", "obj"}),
        testsupport::without<CoolerBox19>({"front", "item"}),
        testsupport::without<BeachView19>({"front", "ball_only"}),
        testsupport::without<BeachView19>({"front", "iruka3"}),
    });
}

}  // namespace
}  // namespace lefttest
