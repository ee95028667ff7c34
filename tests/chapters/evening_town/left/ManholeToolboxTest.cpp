// The manhole under the pug and the toolbox in it (view 23): the lid opened on every visit, the
// toolbox's digit lock entered through its buttons (its prerequisite, its wrong entries), the
// opening after the solve, back during it, and the key taken once.

#include "LeftFixture.h"
#include "chapters/evening_town/BusStation23.h"
#include "chapters/evening_town/Manhole23.h"
#include "chapters/evening_town/Toolbox23.h"
#include "chapters/evening_town/ToolboxInput23.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"

namespace eveningleft {
namespace {

const char* const HOLE = "Manhole23";
const char* const BOX = "Toolbox23";
const char* const LOCK = "ToolboxInput23";

class ManholeToolboxTest : public LeftTest {
protected:
    // After the bus has left, as the mop head's use leaves it.
    const playtest::Progress AFTER_BUS = {{ItemIds::MOP_TIP}, {ConditionIds::EVENING_BUS_LEFT}};
    void openHole() {
        ASSERT_TRUE(tapWall(LEFT, "pug", 0.3));
        ASSERT_TRUE(onTop(HOLE));
        ASSERT_TRUE(tapIn(HOLE, "touch", 1.6));
    }
    static std::vector<int> current() { return ToolboxInput23::currentPasswords; }
};

TEST_F(ManholeToolboxTest, TheWholeWayFromTheRoomToTheKey) {
    startEvening(AFTER_BUS, {ItemIds::MOP_TIP});
    ASSERT_TRUE(tapWall(LEFT, "pug", 0.3));
    ASSERT_TRUE(onTop(HOLE));
    EXPECT_FALSE(shownIn(HOLE, "box"));
    EXPECT_EQ(opacityIn(HOLE, "toolbox"), 0);
    ASSERT_TRUE(tapIn(HOLE, "touch", 0.1));
    EXPECT_EQ(played(SM::MANHOLE), 1);
    EXPECT_FALSE(shownIn(HOLE, "touch"));
    EXPECT_TRUE(shownIn(HOLE, "box"));
    engine::Driver().tap(engine::Driver::worldCentre(nodeIn(HOLE, "box")));
    seconds(0.5);  // 0.6 s: the toolbox fading in
    EXPECT_TRUE(onTop(HOLE)) << "input blocked while the lid slides";
    EXPECT_GT(opacityIn(HOLE, "toolbox"), 0);
    EXPECT_LT(opacityIn(HOLE, "toolbox"), 255);
    seconds(1.0);  // 1.6 s
    EXPECT_EQ(opacityIn(HOLE, "toolbox"), 255);
    EXPECT_NEAR(nodeIn(HOLE, "lid")->getScale(), Manhole23::LID_SCALE, 0.001f);
    ASSERT_TRUE(tapIn(HOLE, "box", 0.3));
    ASSERT_TRUE(onTop(BOX));
    EXPECT_FALSE(shownIn(BOX, "item"));
    ASSERT_TRUE(tapIn(BOX, "touch", 0.3));
    ASSERT_TRUE(onTop(LOCK));
    const size_t lockDepth = depth();
    enterDigits(LOCK, ToolboxInput23::CORRECT_PASSWORDS);
    seconds(0.15);
    EXPECT_FALSE(complete(ConditionIds::EVENING_TOOLBOX_LOCK_SOLVED)) << "the 0.3 s wait";
    seconds(0.2);
    EXPECT_TRUE(complete(ConditionIds::EVENING_TOOLBOX_LOCK_SOLVED));
    EXPECT_EQ(played(SM::CORRECT), 1);
    EXPECT_EQ(current(), ToolboxInput23::DEFAULT_PASSWORDS);
    seconds(1.05);
    ASSERT_EQ(depth(), lockDepth - 1);
    ASSERT_TRUE(onTop(BOX));
    EXPECT_TRUE(complete(ConditionIds::EVENING_TOOLBOX_OPENED)) << "recorded at the first redraw";
    EXPECT_FALSE(shownIn(BOX, "open"));
    seconds(1.05);
    EXPECT_TRUE(shownIn(BOX, "open"));
    EXPECT_EQ(played(SM::OPEN_RANGE), 1);
    seconds(1.0);
    ASSERT_TRUE(takeable(BOX, "item"));
    ASSERT_TRUE(tapIn(BOX, "item", 0.5));
    EXPECT_TRUE(got(ItemIds::TUKTUK_KEY));
    EXPECT_EQ(saved("Item.csv", ItemIds::TUKTUK_KEY, "isGet"), "1");
    closeItemView();
    // Later visits: shut, a tap opens it, the key gone; the manhole opens again each time.
    back(0.3);
    back(0.3);
    openHole();
    EXPECT_EQ(played(SM::MANHOLE), 2);
    ASSERT_TRUE(tapIn(HOLE, "box", 0.3));
    EXPECT_TRUE(shownIn(BOX, "touch"));
    ASSERT_TRUE(tapIn(BOX, "touch", 0.3));
    EXPECT_TRUE(onTop(BOX)) << "no lock once solved";
    EXPECT_TRUE(shownIn(BOX, "open"));
    EXPECT_FALSE(shownIn(BOX, "item"));
    EXPECT_TRUE(faultLines().empty());
}

TEST_F(ManholeToolboxTest, BackDuringTheOpeningLeavesTheNextToolboxShutAndATapOpensIt) {
    startEvening({{ItemIds::MOP_TIP}, {ConditionIds::EVENING_BUS_LEFT, ConditionIds::EVENING_TOOLBOX_LOCK_SOLVED}},
                 {ItemIds::MOP_TIP});
    pushOver<Toolbox23>();
    EXPECT_TRUE(complete(ConditionIds::EVENING_TOOLBOX_OPENED));
    seconds(0.5);
    back(0.3);
    seconds(1.0);
    EXPECT_EQ(played(SM::OPEN_RANGE), 0);
    pushOver<Toolbox23>();
    seconds(1.5);
    EXPECT_FALSE(shownIn(BOX, "open"));
    ASSERT_TRUE(tapIn(BOX, "touch", 0.2));
    EXPECT_TRUE(shownIn(BOX, "open"));
    EXPECT_TRUE(takeable(BOX, "item"));
}

TEST_F(ManholeToolboxTest, TheAnswerWaitsForTheMopHeadAndSolvesOnReopeningOnceItIsUsed) {
    startEvening({{}, {}}, {ItemIds::MOP_TIP});
    pushOver<Toolbox23>();
    ASSERT_TRUE(tapIn(BOX, "touch", 0.3));
    enterDigits(LOCK, ToolboxInput23::CORRECT_PASSWORDS);
    seconds(1.0);
    EXPECT_FALSE(complete(ConditionIds::EVENING_TOOLBOX_LOCK_SOLVED));
    back(0.3);
    ASSERT_TRUE(onTop(BOX)) << "the back button works";
    EXPECT_EQ(current(), ToolboxInput23::CORRECT_PASSWORDS) << "the digits stay";
    ItemManager::getInstance()->removeItem(ItemIds::MOP_TIP);
    ASSERT_TRUE(used(ItemIds::MOP_TIP));
    ASSERT_TRUE(tapIn(BOX, "touch", 0.25));
    EXPECT_FALSE(complete(ConditionIds::EVENING_TOOLBOX_LOCK_SOLVED));
    seconds(0.15);
    EXPECT_TRUE(complete(ConditionIds::EVENING_TOOLBOX_LOCK_SOLVED)) << "without a press";
}

// Entries that are not the answer, each entered from the one before in an order of buttons that
// never shows the answer on the way (a press during the 0.3 s wait would be swallowed); none
// solves, and the lock stays open with the back button working.
TEST_F(ManholeToolboxTest, WrongEntriesDoNotSolve) {
    const std::vector<int>& a = ToolboxInput23::CORRECT_PASSWORDS;
    struct Entry {
        std::vector<int> digits;
        std::vector<size_t> order;
    };
    const std::vector<Entry> wrong = {
        {ToolboxInput23::DEFAULT_PASSWORDS, {}},
        {{a[0], a[1], a[2], (a[3] + 1) % 10}, {3, 2, 1, 0}},
        {{(a[0] + 9) % 10, a[1], a[2], a[3]}, {}},
        {{a[3], a[2], a[1], a[0]}, {3, 2, 1, 0}},
        {{a[1], a[0], a[2], a[3]}, {}},
    };
    startEvening({{ItemIds::MOP_TIP}, {}}, {ItemIds::MOP_TIP});
    pushOver<Toolbox23>();
    ASSERT_TRUE(tapIn(BOX, "touch", 0.3));
    for (const Entry& entry : wrong) {
        ASSERT_NE(entry.digits, a);
        enterDigits(LOCK, entry.digits, entry.order);
        seconds(0.5);
        EXPECT_FALSE(complete(ConditionIds::EVENING_TOOLBOX_LOCK_SOLVED))
            << entry.digits[0] << entry.digits[1] << entry.digits[2] << entry.digits[3];
        EXPECT_TRUE(onTop(LOCK));
        EXPECT_EQ(current(), entry.digits);
    }
    // 9 steps to 0.
    enterDigits(LOCK, {a[1], a[0], a[2], 9});
    ASSERT_TRUE(pressIn(LOCK, "4", 0.05));
    EXPECT_EQ(titleIn(LOCK, "4"), "0");
    // Back with a wrong entry and in again: the same digits.
    back(0.3);
    ASSERT_TRUE(onTop(BOX));
    ASSERT_TRUE(tapIn(BOX, "touch", 0.3));
    EXPECT_EQ(titleIn(LOCK, "4"), "0");
    EXPECT_EQ(current(), (std::vector<int>{a[1], a[0], a[2], 0}));
    EXPECT_FALSE(complete(ConditionIds::EVENING_TOOLBOX_LOCK_SOLVED));
}

// A press during the 0.3 s wait is swallowed: the answer stays and the lock solves.
TEST_F(ManholeToolboxTest, APressDuringTheWaitIsSwallowed) {
    startEvening({{ItemIds::MOP_TIP}, {}}, {ItemIds::MOP_TIP});
    pushOver<Toolbox23>();
    ASSERT_TRUE(tapIn(BOX, "touch", 0.3));
    enterDigits(LOCK, ToolboxInput23::CORRECT_PASSWORDS);
    engine::Driver().tap(engine::Driver::worldCentre(engine::Driver::find(lockPath(LOCK, "4"))));
    seconds(0.4);
    EXPECT_TRUE(complete(ConditionIds::EVENING_TOOLBOX_LOCK_SOLVED));
    EXPECT_EQ(played(SM::CORRECT), 1);
}

TEST_F(ManholeToolboxTest, PressesDuringTheSolveAndOnASolvedLockChangeNothing) {
    startEvening({{ItemIds::MOP_TIP}, {}}, {ItemIds::MOP_TIP});
    pushOver<Toolbox23>();
    ASSERT_TRUE(tapIn(BOX, "touch", 0.3));
    enterDigits(LOCK, ToolboxInput23::CORRECT_PASSWORDS);
    seconds(0.35);
    ASSERT_TRUE(complete(ConditionIds::EVENING_TOOLBOX_LOCK_SOLVED));
    EXPECT_FALSE(pressIn(LOCK, "1", 0.1)) << "input blocked while it closes";
    seconds(2.0);
    ASSERT_TRUE(onTop(BOX));
    EXPECT_EQ(played(SM::CORRECT), 1);
    pushOver<ToolboxInput23>();
    const int presses = played(SM::VANITY_BTN);
    ASSERT_TRUE(pressIn(LOCK, "1", 0.5));
    EXPECT_EQ(titleIn(LOCK, "1"), "0");
    EXPECT_EQ(played(SM::VANITY_BTN), presses);
    back(0.3);
    EXPECT_TRUE(onTop(BOX));
}

}  // namespace
}  // namespace eveningleft
