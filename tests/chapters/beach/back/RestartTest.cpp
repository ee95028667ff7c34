// The game ended in the middle of a one-shot scene of the group: what the scene records first is
// on the disk, and the next start shows the scene's end state.

#include "BackFixture.h"
#include "chapters/beach/Bar20.h"
#include "chapters/beach/BarBell20.h"
#include "chapters/beach/CoolerBoxRed20.h"
#include "chapters/beach/CoolerBoxRedInput20.h"
#include "chapters/beach/SandFloor20.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"

namespace backtest {
namespace {

// Each test stops the game partway through a scene, reads the saved conditions and then checks
// what a fresh start draws. The close-up has to be pushed again after the start, since only the
// room is opened by it.
class RestartTest : public BackTest {
protected:
    // The process ends here and the game starts again from what reached the disk.
    void killAndStart() {
        kill();
        startBeach();
    }
    // The result is the text of the saved column, so it is compared with "0" and not with a bool.
    // The column name must keep this spelling to match the lookups elsewhere.
    std::string savedCondition(int id) const { return saved("Condition.csv", id, "isComplate"); }
};

TEST_F(RestartTest, TheWaiterCalledAndTheGameEndedDuringHisWalkStandsBehindTheBarNextTime) {
    openBeach<Bar20>({{ItemIds::AIR_TANK}, {}});
    ASSERT_TRUE(tapIn("Bar20", "bell", 0.3));
    // After 2.7 s the bell's close-up has left by itself and the waiter is only partly faded in,
    // which is the moment the test needs.
    ASSERT_TRUE(tapIn("BarBell20", "touch", 2.7));
    ASSERT_TRUE(onTop("Bar20"));
    ASSERT_LT(opacityIn("Bar20", "waiter"), 255) << "still walking";
    EXPECT_NE(savedCondition(ConditionIds::BAR_BELL_RUNG), "0");
    EXPECT_NE(savedCondition(ConditionIds::BAR_WAITER_CAME), "0");
    killAndStart();
    pushOver<Bar20>();
    EXPECT_EQ(opacityIn("Bar20", "waiter"), 255);
    EXPECT_TRUE(shownIn("Bar20", "shaker"));
    ASSERT_TRUE(tapIn("Bar20", "bar", 0.3));
    EXPECT_TRUE(onTop("BarWaiter20"));
}

TEST_F(RestartTest, TheRopeCutAndTheGameEndedDuringTheCutIsGoneNextTime) {
    openBeach<SandFloor20>({}, {ItemIds::BEACH_KNIFE});
    dragOnto(ItemIds::BEACH_KNIFE, "SandFloor20", "touch");
    // The rope vanishes about 2 s after the knife is used, so 0.5 s falls well inside the cut.
    seconds(0.5);
    ASSERT_TRUE(shownIn("SandFloor20", "rope")) << "the cut still running";
    EXPECT_NE(savedCondition(ConditionIds::TURTLE_ROPE_CUT), "0");
    killAndStart();
    pushOver<SandFloor20>();
    EXPECT_FALSE(shownIn("SandFloor20", "rope"));
    EXPECT_FALSE(shownIn("SandFloor20", "turtle"));
    EXPECT_TRUE(got(ItemIds::BEACH_KNIFE)) << "the knife still in the bar for the hammock";
    EXPECT_FALSE(used(ItemIds::BEACH_KNIFE));
}

TEST_F(RestartTest, TheBoxSolvedAndTheGameEndedBeforeItOpenedOpensWithATapNextTime) {
    // Solved but not opened is the state between the lock closing and the box opening. Pushing the
    // box records the opening at once, before the lid is drawn open.
    startBeach({{}, {ConditionIds::RED_COOLER_BOX_LOCK_SOLVED}});
    pushOver<CoolerBoxRed20>();
    EXPECT_NE(savedCondition(ConditionIds::RED_COOLER_BOX_OPENED), "0") << "recorded as it is drawn";
    EXPECT_FALSE(shownIn("CoolerBoxRed20", "open"));
    killAndStart();
    pushOver<CoolerBoxRed20>();
    // A first visit opens the box by itself within 1.1 s, so waiting 1.2 s shows that this later
    // visit leaves it to the tap.
    seconds(1.2);
    EXPECT_FALSE(shownIn("CoolerBoxRed20", "open")) << "no second opening by itself";
    ASSERT_TRUE(tapIn("CoolerBoxRed20", "touch", 0.1));
    EXPECT_TRUE(shownIn("CoolerBoxRed20", "open"));
    ASSERT_TRUE(takeable("CoolerBoxRed20", "item"));
}

}  // namespace
}  // namespace backtest
