// The game ended mid-way through the group's timed steps: what the next start reads is what
// reached the disk. The departure is recorded before it plays, so a start after a kill in the
// middle of it finds the bus gone and plays nothing; a lock solved just before the kill leaves its
// container to record its opening at the next visit. The bench lock's digits live in memory only:
// a start shows them at their start.

#include "BusFixture.h"
#include "chapters/day_town/BusStation15.h"
#include "chapters/day_town/SuitcaseBench15.h"
#include "chapters/day_town/SuitcaseBenchInput15.h"
#include "chapters/day_town/TrashInput14.h"
#include "chapters/day_town/TrashView14.h"
#include "data/ConditionIds.h"
#include "data/CsvConstants.h"
#include "data/ItemIds.h"

namespace bustest {
namespace {

class RestartTest : public BusTest {
protected:
    // Whether the condition's row on disk is marked done.
    bool savedComplete(int condition) const {
        const std::string text = writable.read(CsvConstants::FileName::CONDITION);
        return text.find("\n" + std::to_string(condition) + ",1") != std::string::npos;
    }
};

TEST_F(RestartTest, AKillDuringTheDepartureLeavesTheBusGone) {
    openDay<BusStation15>({{ItemIds::DAY_AIR_PUMP}, {}});
    seconds(5.0);
    EXPECT_TRUE(savedComplete(ConditionIds::DAY_BUS_LEFT));
    kill();
    openDay<BusStation15>();
    EXPECT_TRUE(complete(ConditionIds::DAY_BUS_LEFT));
    EXPECT_EQ(opacityIn("BusStation15", "people"), 0);
    EXPECT_TRUE(shownIn("BusStation15", "touch"));
    seconds(16.0);
    EXPECT_TRUE(onTop("BusStation15")) << "no second departure";
}

TEST_F(RestartTest, AKillRightAfterTheTrashSolveOpensTheBinAtTheNextVisit) {
    openDay<TrashView14>({{ItemIds::DAY_AIR_PUMP}, {}});
    ASSERT_TRUE(tapIn("TrashView14", "touch", 0.3));
    pressKeys("TrashInput14", TrashInput14::CORRECT_ARRAY);
    seconds(0.5);
    EXPECT_TRUE(savedComplete(ConditionIds::DAY_TRASH_LOCK_SOLVED));
    kill();
    openDay<TrashView14>();
    EXPECT_TRUE(complete(ConditionIds::DAY_TRASH_OPENED));
    seconds(1.1);
    EXPECT_TRUE(shownIn("TrashView14", "open"));
    EXPECT_TRUE(takeable("TrashView14", "item"));
}

TEST_F(RestartTest, TheBenchDigitsOutliveTheLockButNotARestartOrASolve) {
    openDay<SuitcaseBench15>({{ItemIds::STEAK}, {}});
    ASSERT_TRUE(tapIn("SuitcaseBench15", "touch", 0.3));
    enterDigits("SuitcaseBenchInput15", {3, 0, 0, 0});
    back(0.5);
    // The lock again in the same run: the digits are the class's (a new game keeps them too: its
    // reset does not touch them).
    ASSERT_TRUE(tapIn("SuitcaseBench15", "touch", 0.3));
    EXPECT_EQ(digitShown("SuitcaseBenchInput15", 1), 3);
    back(0.5);
    // The app started again: in memory only, the digits are at their start, as in a new process.
    kill();
    openDay<SuitcaseBench15>({{ItemIds::STEAK}, {}});
    ASSERT_TRUE(tapIn("SuitcaseBench15", "touch", 0.3));
    EXPECT_EQ(digitShown("SuitcaseBenchInput15", 1), 0);
    EXPECT_EQ(SuitcaseBenchInput15::currentPasswords, SuitcaseBenchInput15::DEFAULT_PASSWORDS);
    enterDigits("SuitcaseBenchInput15", SuitcaseBenchInput15::CORRECT_PASSWORDS);
    seconds(0.5);
    EXPECT_TRUE(complete(ConditionIds::BENCH_SUITCASE_LOCK_SOLVED));
    EXPECT_EQ(SuitcaseBenchInput15::currentPasswords, SuitcaseBenchInput15::DEFAULT_PASSWORDS);
}

}  // namespace
}  // namespace bustest
