// The drawer of the television board: locked until its symbol lock is solved, opened once by
// itself 0.9 s after the lock has gone, then toggled by taps; the battery is taken from it.

#include "TvFixture.h"
#include "chapters/hotel_night/TvBoardLeftInput5.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "engine/ui/Button.h"

namespace tvtest {
namespace {

using SM = SoundManager::fileName;

// The tests read state back through node paths and the top layer rather than through a stored
// pointer, so the same helpers work after the lock has come and gone or the game has been started
// over.
class DrawerTest : public TvTest {
protected:
    static TvBoardLeft5* drawer() { return top<TvBoardLeft5>(); }
    static bool drawerOpen() { return shownIn("TvBoardLeft5", "open"); }
    static bool batteryShown() { return shownIn("TvBoardLeft5", "item"); }
    // A point of the drawer's view that no target covers: its top-left corner.
    static engine::Vec2 besideTheDrawer() {
        engine::Node* front = engine::Driver::find("GameScene/layer/TvBoardLeft5/front");
        // The corner is given in the front picture's own coordinates and converted, so it follows
        // the picture wherever the layout puts it. A missing front yields (-1, -1) instead of a
        // null dereference.
        return front ? front->convertToWorldSpace(engine::Vec2(40, 700)) : engine::Vec2(-1, -1);
    }
    void tapBeside() {
        ASSERT_TRUE(engine::Driver().tap(besideTheDrawer()));
        seconds(0.3);
    }
    // Each of the lock's buttons pressed until it shows its mark of the answer.
    void enterLockAnswer() {
        for (int b = 1; b <= TvBoardLeftInput5::BUTTOM_NUM; ++b) {
            // Buttons are named from 1 and the answer is indexed from 0, so button 1 is held
            // against entry 0.
            const std::string path = "GameScene/layer/TvBoardLeftInput5/TvBoardLeftInput5/front/" + std::to_string(b);
            const std::string& mark = TvBoardLeftInput5::CORRECT_PASSWORDS.at(static_cast<size_t>(b - 1));
            // The button is looked up and read before each press, so one that already shows its
            // mark is left alone. A mark two presses away takes three passes: press, press, then
            // the break.
            for (int press = 0; press < 4; ++press) {
                auto* button = dynamic_cast<engine::ui::Button*>(engine::Driver::find(path));
                ASSERT_NE(button, nullptr);
                if (button->getTitleText() == mark) break;
                ASSERT_TRUE(tapPath(path));
                seconds(0.05);
            }
        }
    }
};

TEST_F(DrawerTest, TheBoardsLeftPartOpensTheLockedDrawerWhichPushesItsLockUntilSolved) {
    startHotel();
    ASSERT_TRUE(tapWall(FRONT, "tv"));
    ASSERT_NE(tv(), nullptr);
    ASSERT_TRUE(tapIn("TvBoard5", "left"));
    ASSERT_NE(drawer(), nullptr);
    EXPECT_FALSE(drawerOpen());
    EXPECT_FALSE(batteryShown());

    // Tried while the drawer is shut, because the same tap shuts an open one; the close sound
    // staying at 0 shows that nothing was toggled.
    tapBeside();
    EXPECT_NE(drawer(), nullptr) << "a closed drawer: a tap beside it does nothing";
    EXPECT_EQ(played(SM::DOOR_CLOSE_LIGHT), 0);

    ASSERT_TRUE(tapIn("TvBoardLeft5", "touch"));
    EXPECT_NE(top<TvBoardLeftInput5>(), nullptr);
    back();
    ASSERT_NE(drawer(), nullptr);
    EXPECT_FALSE(drawerOpen()) << "left unsolved, the drawer stays shut";
    // Waits past the 0.9 s of the self-opening, so an opening wrongly scheduled by an unsolved
    // lock would show here.
    seconds(1.0);
    EXPECT_FALSE(drawerOpen());
    EXPECT_FALSE(complete(ConditionIds::TV_DRAWER_OPENED));
}

TEST_F(DrawerTest, TheSolvedLocksPopOpensTheDrawerOnceAfterPointNineSecondsAndTheBatteryIsTaken) {
    openOver<TvBoardLeft5>();
    ASSERT_TRUE(tapIn("TvBoardLeft5", "touch"));
    ASSERT_NE(top<TvBoardLeftInput5>(), nullptr);
    // A failed ASSERT in the helper returns from the helper only; this wrapper is what ends the
    // test too.
    ASSERT_NO_FATAL_FAILURE(enterLockAnswer());
    // Solved 0.3 s after the last press; the lock pops itself 1 s later.
    for (int frame = 0; frame < 120 && top<TvBoardLeftInput5>() != nullptr; ++frame) seconds(1.0 / 60.0);
    // The loop above stops at the frame the lock is gone, after 120 frames or 2 s at most against
    // the 1.3 s expected. The 0.9 s below are therefore counted from the pop itself.
    ASSERT_NE(drawer(), nullptr);
    EXPECT_TRUE(complete(ConditionIds::TV_DRAWER_LOCK_SOLVED));
    // The record is written while the drawer still looks shut, so a game ended within the 0.9 s
    // finds it opened on disk; the third reopen case starts from that state.
    EXPECT_TRUE(savedComplete(ConditionIds::TV_DRAWER_OPENED)) << "on disk as soon as the drawer is drawn again";
    EXPECT_FALSE(drawerOpen());
    // Checks at 0.85 s and 0.95 s enclose the opening at 0.9 s.
    seconds(0.85);
    EXPECT_FALSE(drawerOpen());
    seconds(0.1);
    EXPECT_TRUE(drawerOpen());
    EXPECT_TRUE(batteryShown());
    EXPECT_EQ(played(SM::DRAWER_OPEN), 1);

    seconds(0.5);  // the lock's input block
    ASSERT_TRUE(tapIn("TvBoardLeft5", "item", 1.0));
    EXPECT_TRUE(got(ItemIds::BATTERY_A));
    closeItemView();
    ASSERT_NE(drawer(), nullptr);

    // From now on the drawer only toggles, and shows no battery.
    ASSERT_TRUE(tapIn("TvBoardLeft5", "touch", 0.3));
    EXPECT_FALSE(drawerOpen());
    EXPECT_EQ(played(SM::DOOR_CLOSE_LIGHT), 1);
    ASSERT_TRUE(tapIn("TvBoardLeft5", "touch", 0.3));
    EXPECT_TRUE(drawerOpen());
    EXPECT_FALSE(batteryShown());
    EXPECT_NE(drawer(), nullptr) << "no lock any more";
    tapBeside();
    EXPECT_FALSE(drawerOpen()) << "a tap beside the open drawer shuts it";
    EXPECT_EQ(played(SM::DOOR_CLOSE_LIGHT), 2);
    seconds(1.0);
    // One sound came from the self-opening and one from the tap that opened it again; the extra
    // second would let a second self-opening raise the count to 3.
    EXPECT_EQ(played(SM::DRAWER_OPEN), 2) << "opened by itself once only";
}

struct ReopenCase {
    const char* name;
    std::vector<int> completed;
    std::vector<int> got;
    // Also tells the test whether it has to tap the drawer open itself before looking for the
    // battery.
    bool opensByItself;
    bool battery;
};

TEST_F(DrawerTest, ReopenedItIsDrawnFromProgressAndOpensByItselfOnlyBeforeItsOpenedCondition) {
    const ReopenCase cases[] = {
        {"solved, not yet opened", {ConditionIds::TV_DRAWER_LOCK_SOLVED}, {}, true, true},
        {"solved, not yet opened, battery taken", {ConditionIds::TV_DRAWER_LOCK_SOLVED}, {ItemIds::BATTERY_A}, true,
         false},
        {"the game ended before the opening", {ConditionIds::TV_DRAWER_LOCK_SOLVED, ConditionIds::TV_DRAWER_OPENED}, {},
         false, true},
        {"opened before, battery taken", {ConditionIds::TV_DRAWER_LOCK_SOLVED, ConditionIds::TV_DRAWER_OPENED},
         {ItemIds::BATTERY_A}, false, false},
    };
    for (const ReopenCase& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        // The first progress list, the used items, stays empty: a taken battery is got but not
        // used.
        openOver<TvBoardLeft5>({{}, c.completed}, c.got);
        ASSERT_NE(drawer(), nullptr);
        seconds(1.0);
        EXPECT_EQ(drawerOpen(), c.opensByItself);
        if (!c.opensByItself) {
            ASSERT_TRUE(tapIn("TvBoardLeft5", "touch", 0.1));
            EXPECT_NE(drawer(), nullptr) << "opened, not locked";
            EXPECT_TRUE(drawerOpen());
        }
        // By now the drawer is open in each case, by itself or by the tap, so a hidden battery
        // means it was taken and not that the drawer is shut.
        EXPECT_EQ(batteryShown(), c.battery);
        EXPECT_TRUE(complete(ConditionIds::TV_DRAWER_OPENED));
    }
}

}  // namespace
}  // namespace tvtest
