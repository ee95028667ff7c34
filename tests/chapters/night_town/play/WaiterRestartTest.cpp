// The left table's hints after a restart: the waiter, whose place is not saved, stands at the
// centre table after every start, where the restaurant's left table opens his close-up instead of
// the table. The chicken: night_town.txt played from a new game up to the plate mended on the
// left table, the chicken still on it; the app ends and starts again. The hint is the stand-in
// that calls him to the far table (3036); once its bell is rung as a player does the chicken's
// row (3030) is back, the left table opens again, and the rest of the script plays to the hotel
// at night.

#include <string>

#include "../../KeptStateFixture.h"
#include "support/PlayWalk.h"

namespace nighttown {
namespace {

constexpr int CHICKEN_ROW = 3030;
// The far table's stand-in: ring its bell to call the waiter there.
constexpr int FAR_TABLE_STAND_IN = 3036;

// From the title after the restart into the restaurant, where the left table opens the waiter at
// the centre, not the table; the far table's bell rung, then the left table opened.
const std::string BACK_TO_THE_LEFT_TABLE =
    "wait 12\ntap TitleScene/fade\nwait 10\nexpect top KarsunNight1_4\nstate\n"
    "tap GameScene/layer/KarsunNight1_4/front/center\nwait 1\nexpect top TableView1\n"
    "tap GameScene/layer/TableView1/front/left\nwait 1\nexpect top Waiter1\ntap GameScene/footer/back\nwait 1\n"
    "tap GameScene/layer/TableView1/front/over\nwait 1\nexpect top TableOverThere1\n"
    "tap GameScene/layer/TableOverThere1/front/table\nwait 1\nexpect top TableOverThereBell1\n"
    "tap GameScene/layer/TableOverThereBell1/front/touch\nwait 8\nexpect top TableOverThere1\n"
    "tap GameScene/footer/back\nwait 1\nexpect top TableView1\nstate\n"
    "tap GameScene/layer/TableView1/front/left\nwait 1\nexpect top TableLeft1\n";

using WaiterRestartTest = chapterplay::KeptStateTest;

TEST_F(WaiterRestartTest, TheHintCallsTheWaiterAwayFromTheCentreThenBackToTheChicken) {
    const Halves halves = playWithRestart("night_town.txt", "\ntap GameScene/layer/TableLeft1/front/chicken",
                                          BACK_TO_THE_LEFT_TABLE, "state\n", {{}, FAR_TABLE_STAND_IN});
    ASSERT_GE(halves.after.size(), 2u);
    EXPECT_EQ(halves.before.back().hint, CHICKEN_ROW) << "before the end the waiter stood at the far table";
    EXPECT_EQ(halves.after[1].hint, CHICKEN_ROW) << "the far table's bell brings the chicken's row back";
    EXPECT_EQ(halves.after.back().top, "Opening2");
}

// The right table's code after a restart: its row (3053) reads the code off the left table's
// cutlery, which the waiter at the centre keeps shut after a start. night_town.txt played up to
// the right table's lock, its nudge (3052) taken from the menu; the app ends and starts again.
// The hint is the far table's stand-in; once its bell is rung the code's row is back and the left
// table shows its setting, and the rest of the script plays to the hotel at night.
TEST_F(WaiterRestartTest, TheRightTablesCodeCallsTheWaiterAwayFromTheLeftTablesCutlery) {
    constexpr int CODE_ROW = 3053;
    const std::string takeHint =
        "tap GameScene/header/ItemListLayer/itemList/menu\nwait 1\ntap GameScene/MenuLayer/hint\nwait 1\n"
        "tap GameScene/HintViewLayer/hintTexture/close\nwait 1\ntap GameScene/MenuLayer/close\nwait 1\n";
    const std::string resume =
        BACK_TO_THE_LEFT_TABLE +
        "expect visible GameScene/layer/TableLeft1/front/setting\ntap GameScene/footer/back\nwait 1\n"
        "expect top TableView1\n";
    const Halves halves = playWithRestart("night_town.txt", "\n# The right table's lock", resume,
                                          takeHint + "state\n", {{}, FAR_TABLE_STAND_IN});
    ASSERT_GE(halves.after.size(), 2u);
    EXPECT_EQ(halves.before.back().hint, CODE_ROW) << "before the end the waiter stood at the counter";
    EXPECT_EQ(halves.after[1].hint, CODE_ROW) << "the far table's bell brings the code's row back";
    EXPECT_EQ(halves.after.back().top, "Opening2");
}

}  // namespace
}  // namespace nighttown
