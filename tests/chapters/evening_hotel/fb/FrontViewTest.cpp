// The evening hotel's front view (view 25) played through the driver from set progress: the TV
// board and its three drawers, the two drawer locks through their buttons, the door and its
// table, and the printer fed with the empty paper.

#include <string>
#include <vector>

#include "FbFixture.h"
#include "chapters/evening_hotel/Door25.h"
#include "chapters/evening_hotel/Printer25.h"
#include "chapters/evening_hotel/Table25.h"
#include "chapters/evening_hotel/TvBoard25.h"
#include "chapters/evening_hotel/TvBoardCenter25.h"
#include "chapters/evening_hotel/TvBoardLeft25.h"
#include "chapters/evening_hotel/TvBoardRight25.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"

namespace eveninghotelfb {
namespace {

using FrontViewTest = FbTest;
// The close-ups are looked up by these strings at run time, so the compiler does not notice when a
// class is renamed and its string is not.
constexpr const char* LEFT_DRAWER = "TvBoardLeft25";
constexpr const char* RIGHT_DRAWER = "TvBoardRight25";
constexpr const char* CENTER_DRAWER = "TvBoardCenter25";

TEST_F(FrontViewTest, TheBoardOpensItsThreeDrawersAndFitsAPhone) {
    openHotel<TvBoard25>();
    TvBoard25* board = top<TvBoard25>();
    ASSERT_NE(board, nullptr);
    EXPECT_FLOAT_EQ(board->views.at(0)->getScale(), TvBoard25::PHONE_SCALE);
    EXPECT_FLOAT_EQ(nodeIn("TvBoard25", "obj_top")->getScaleY(), TvBoard25::PHONE_TOP_BAR_SCALE_Y);
    // Pairs each spot on the board with the close-up it must push; the board has to be on top
    // again before the next pair.
    const char* drawers[][2] = {{"left", LEFT_DRAWER}, {"center", CENTER_DRAWER}, {"right", RIGHT_DRAWER}};
    for (const auto& d : drawers) {
        SCOPED_TRACE(d[0]);
        ASSERT_TRUE(tapIn("TvBoard25", d[0]));
        EXPECT_TRUE(namedOnTop(d[1]));
        back();
        EXPECT_NE(top<TvBoard25>(), nullptr);
    }
}

TEST_F(FrontViewTest, BeforeItsLockIsSolvedTheLeftDrawerOnlyOpensTheLock) {
    openHotel<TvBoardLeft25>();
    // The second visit shows that opening the lock and leaving it unsolved changes nothing: the
    // drawer stays in and the lock comes up again.
    for (int visit = 0; visit < 2; ++visit) {
        ASSERT_TRUE(tapIn(LEFT_DRAWER, "touch", 0.3));
        EXPECT_NE(top<TvBoardLeftInput25>(), nullptr);
        back();
        EXPECT_FLOAT_EQ(drawerScale(LEFT_DRAWER), DrawerCloseUp::CLOSED_SCALE) << "never the drawer";
    }
    EXPECT_FALSE(complete(ConditionIds::EVENING_TV_LEFT_DRAWER_OPENED));
}

TEST_F(FrontViewTest, TheSolvedLeftLockPullsTheDrawerOutOnceAndTheScissorsAreTakenOnlyFromIt) {
    openHotel<TvBoardLeft25>();
    ASSERT_TRUE(tapIn(LEFT_DRAWER, "touch", 0.3));
    // Each button is pressed (answer - shown + 10) % 10 times, so going from 7 to 2 takes (2 - 7 +
    // 10) % 10 = 5 presses. The count starts from the digits shown now, which the fixture puts
    // back to their defaults after each case.
    ASSERT_TRUE(enterDigits(TvBoardLeftInput25::CORRECT_PASSWORDS));
    seconds(0.35);
    ASSERT_TRUE(complete(ConditionIds::EVENING_TV_LEFT_DRAWER_LOCK_SOLVED));
    EXPECT_EQ(played(SoundManager::fileName::CORRECT), 1);
    // Solving puts the shared digits back to their start, so the answer does not remain standing
    // in the lock.
    EXPECT_EQ(TvBoardLeftInput25::currentPasswords, TvBoardLeftInput25::DEFAULT_PASSWORDS);
    seconds(1.0);
    ASSERT_TRUE(namedOnTop(LEFT_DRAWER)) << "the lock popped itself";
    // Already recorded while the drawer is still shut: the condition marks that the automatic
    // opening was granted, not that the slide has finished.
    EXPECT_TRUE(complete(ConditionIds::EVENING_TV_LEFT_DRAWER_OPENED)) << "recorded at once";
    EXPECT_FLOAT_EQ(drawerScale(LEFT_DRAWER), DrawerCloseUp::CLOSED_SCALE);
    // Together with the next wait this brackets the delayed opening: still shut after another 0.8
    // s, fully out 0.4 s later.
    seconds(0.8);
    EXPECT_FLOAT_EQ(drawerScale(LEFT_DRAWER), DrawerCloseUp::CLOSED_SCALE) << "not before 0.9 s";
    seconds(0.4);
    EXPECT_FLOAT_EQ(drawerScale(LEFT_DRAWER), TvBoardLeft25::OPEN_SCALE);
    EXPECT_EQ(played(SoundManager::fileName::DRAWER_OPEN), 1);
    EXPECT_TRUE(takeable(LEFT_DRAWER, "open/item"));

    // Pushed back in with the scissors still inside: they cannot be taken from the shut drawer.
    ASSERT_TRUE(tapIn(LEFT_DRAWER, "touch", 0.3));
    EXPECT_FLOAT_EQ(drawerScale(LEFT_DRAWER), DrawerCloseUp::CLOSED_SCALE);
    EXPECT_EQ(played(SoundManager::fileName::DOOR_CLOSE_LIGHT), 1);
    EXPECT_FALSE(takeable(LEFT_DRAWER, "open/item"));
    ASSERT_TRUE(tapIn(LEFT_DRAWER, "touch", 0.3));
    ASSERT_TRUE(takeable(LEFT_DRAWER, "open/item"));
    ASSERT_TRUE(tapIn(LEFT_DRAWER, "open/item", 0.5));
    EXPECT_TRUE(got(ItemIds::EVENING_SCISSORS));
    closeItemView();

    // Later visits start shut and open at once, without the lock, and show no scissors.
    back();
    pushOver<TvBoardLeft25>();
    // Longer than the 0.9 s delay, so a second automatic opening would have shown by now.
    seconds(1.2);
    EXPECT_FLOAT_EQ(drawerScale(LEFT_DRAWER), DrawerCloseUp::CLOSED_SCALE) << "opened once by itself only";
    ASSERT_TRUE(tapIn(LEFT_DRAWER, "touch", 0.3));
    EXPECT_TRUE(namedOnTop(LEFT_DRAWER));
    EXPECT_FLOAT_EQ(drawerScale(LEFT_DRAWER), TvBoardLeft25::OPEN_SCALE);
    EXPECT_FALSE(shownIn(LEFT_DRAWER, "open/item")) << "taken";
}

TEST_F(FrontViewTest, ATapBesideTheDrawerPushesItInOnlyWhileItIsOut) {
    openHotel<TvBoardCenter25>();
    ASSERT_TRUE(tapBeside(CENTER_DRAWER));
    // The close sound is counted as well as the scale, because a shut drawer pushed in again would
    // look no different.
    EXPECT_EQ(played(SoundManager::fileName::DOOR_CLOSE_LIGHT), 0) << "shut: nothing";
    EXPECT_FLOAT_EQ(drawerScale(CENTER_DRAWER), DrawerCloseUp::CLOSED_SCALE);
    ASSERT_TRUE(tapIn(CENTER_DRAWER, "touch", 0.3));
    EXPECT_FLOAT_EQ(drawerScale(CENTER_DRAWER), TvBoardCenter25::OPEN_SCALE);
    ASSERT_TRUE(tapBeside(CENTER_DRAWER));
    EXPECT_FLOAT_EQ(drawerScale(CENTER_DRAWER), DrawerCloseUp::CLOSED_SCALE);
    EXPECT_EQ(played(SoundManager::fileName::DOOR_CLOSE_LIGHT), 1);
    // A depth of two means that nothing was pushed over the close-up during all these taps.
    EXPECT_EQ(depth(), 2u) << "the centre drawer opens no lock";
}

TEST_F(FrontViewTest, ATapDuringTheSlideIsSwallowed) {
    openHotel<TvBoardCenter25>();
    // Only 0.05 s passes, so the next tap falls within the slide. Had it been accepted, it would
    // have pushed the drawer back in and the scale at the end would be the closed one.
    ASSERT_TRUE(tapIn(CENTER_DRAWER, "touch", 0.05));
    engine::Driver().tap(engine::Driver::worldCentre(nodeIn(CENTER_DRAWER, "touch")));
    seconds(0.3);
    EXPECT_FLOAT_EQ(drawerScale(CENTER_DRAWER), TvBoardCenter25::OPEN_SCALE) << "the second tap came while input was blocked";
}

// Opened with openEvening and not openHotel, because openHotel would add the solved ice cones that
// this test needs to be missing at first.
TEST_F(FrontViewTest, TheRightLockNeedsTheIceConesAndThenOpensItsDrawer) {
    // The answer set while the cones are unsolved: it stays, unsolved, and the back button works.
    openEvening<TvBoardRight25>();
    ASSERT_TRUE(tapIn(RIGHT_DRAWER, "touch", 0.3));
    ASSERT_NE(top<TvBoardRightInput25>(), nullptr);
    ASSERT_TRUE(enterBars(TvBoardRightInput25::CORRECT_BAR_LIST));
    // Twice the 0.3 s a solvable lock needs, so the answer is refused here and not merely late.
    seconds(0.6);
    EXPECT_FALSE(complete(ConditionIds::EVENING_TV_RIGHT_DRAWER_LOCK_SOLVED));
    back();
    EXPECT_TRUE(namedOnTop(RIGHT_DRAWER));
    // The bars are shared by all visits to the lock and only a solve may reset them, so the player
    // does not have to enter them again.
    EXPECT_EQ(TvBoardRightInput25::currentBarList, TvBoardRightInput25::CORRECT_BAR_LIST) << "kept";

    // With the cones solved the kept answer solves just over 0.3 s after the lock opens.
    ProgressManager::getInstance()->complateCondition(ConditionIds::ICE_CONES_SOLVED);
    // The lock checks what it shows on opening, without any press: unsolved at 0.2 s, solved by
    // 0.4 s.
    ASSERT_TRUE(tapIn(RIGHT_DRAWER, "touch", 0.2));
    EXPECT_FALSE(complete(ConditionIds::EVENING_TV_RIGHT_DRAWER_LOCK_SOLVED));
    seconds(0.2);
    EXPECT_TRUE(complete(ConditionIds::EVENING_TV_RIGHT_DRAWER_LOCK_SOLVED));
    // Adds up the lock's own pop, the drawer's wait before it opens and 0.3 s for the slide.
    seconds(1.0 + DrawerCloseUp::SOLVED_OPEN_DELAY + 0.3);
    ASSERT_TRUE(namedOnTop(RIGHT_DRAWER));
    EXPECT_TRUE(complete(ConditionIds::EVENING_TV_RIGHT_DRAWER_OPENED));
    EXPECT_FLOAT_EQ(drawerScale(RIGHT_DRAWER), TvBoardRight25::OPEN_SCALE);
    ASSERT_TRUE(tapIn(RIGHT_DRAWER, "open/item", 0.5));
    EXPECT_TRUE(got(ItemIds::SHARPENER));
}

TEST_F(FrontViewTest, BackDuringTheSolvedDrawersWaitLeavesItShutAndOpenable) {
    // Starts between the two conditions: the lock is solved but the drawer has not opened yet, so
    // building the close-up records the opening and begins its wait.
    openHotel<TvBoardLeft25>({{}, {ConditionIds::EVENING_TV_LEFT_DRAWER_LOCK_SOLVED}});
    EXPECT_TRUE(complete(ConditionIds::EVENING_TV_LEFT_DRAWER_OPENED));
    // Leaves before the wait is over. Since the opening is already recorded, the next visit does
    // not open by itself, and the drawer must still answer a tap without asking for the lock
    // again.
    back();
    seconds(1.0);
    pushOver<TvBoardLeft25>();
    seconds(1.2);
    EXPECT_FLOAT_EQ(drawerScale(LEFT_DRAWER), DrawerCloseUp::CLOSED_SCALE);
    ASSERT_TRUE(tapIn(LEFT_DRAWER, "touch", 0.3));
    EXPECT_FLOAT_EQ(drawerScale(LEFT_DRAWER), TvBoardLeft25::OPEN_SCALE);
    EXPECT_TRUE(takeable(LEFT_DRAWER, "open/item"));
}

TEST_F(FrontViewTest, TheDoorLeadsToTheDonutsWhichItNoLongerShowsOnceTaken) {
    openHotel<Door25>();
    EXPECT_TRUE(shownIn("Door25", "donuts"));
    ASSERT_TRUE(tapIn("Door25", "touch"));
    ASSERT_NE(top<Table25>(), nullptr);
    EXPECT_TRUE(shownIn("Table25", "tag")) << "the left drawer's clue";
    ASSERT_TRUE(tapIn("Table25", "donuts", 0.5));
    EXPECT_TRUE(got(ItemIds::DOUGHNUTS));
    closeItemView();
    back();
    // The door lay under the table the whole time and was not rebuilt, so it has to update its
    // picture when it is uncovered.
    EXPECT_FALSE(shownIn("Door25", "donuts")) << "redrawn when uncovered";
    ASSERT_TRUE(tapIn("Door25", "touch"));
    EXPECT_FALSE(shownIn("Table25", "donuts"));
}

TEST_F(FrontViewTest, ThePrinterTurnsTheEmptyPaperIntoTheMusicSheetAtTheEndOfSixSeconds) {
    openHotel<Printer25>({}, {ItemIds::EVENING_EMPTY_PAPER, ItemIds::EVENING_SCISSORS});
    // Neither an empty selection nor the wrong item may start the printer; the taps themselves
    // still land.
    ASSERT_TRUE(tapIn("Printer25", "touch")) << "nothing selected";
    select(ItemIds::EVENING_SCISSORS);
    ASSERT_TRUE(tapIn("Printer25", "touch"));
    EXPECT_EQ(opacityIn("Printer25", "1"), 0) << "another item does nothing";
    select(ItemIds::EVENING_EMPTY_PAPER);
    ASSERT_TRUE(tapIn("Printer25", "touch", 0.05)) << "a plain tap with the paper selected";
    EXPECT_FALSE(buttonsShown());
    // The waits add up to about 2.05, 4.05, 5.85 and 6.15 s after the use, so the exchange must
    // fall between the last two.
    seconds(2.0);
    EXPECT_EQ(played(SoundManager::fileName::PRINTER), 1) << "2 s after the use";
    EXPECT_FALSE(used(ItemIds::EVENING_EMPTY_PAPER));
    seconds(2.0);
    EXPECT_FALSE(got(ItemIds::EVENING_MUSIC_NOTE));
    seconds(1.8);
    EXPECT_FALSE(got(ItemIds::EVENING_MUSIC_NOTE)) << "not before the end";
    EXPECT_FALSE(used(ItemIds::EVENING_EMPTY_PAPER));
    seconds(0.3);
    // Paper and sheet change together: were the paper used up earlier, leaving midway could cost
    // the player both.
    EXPECT_TRUE(used(ItemIds::EVENING_EMPTY_PAPER));
    EXPECT_TRUE(got(ItemIds::EVENING_MUSIC_NOTE)) << "in the same step as the paper";
    // Also read from the saved file, so the sheet is known to be stored and not just held in
    // memory.
    EXPECT_EQ(saved("Item.csv", ItemIds::EVENING_MUSIC_NOTE, "isGet"), "1");
    closeItemView();
    EXPECT_NE(top<Printer25>(), nullptr) << "the printer stays open";
    back();
    pushOver<Printer25>();
    // The printing pictures are not remembered: a new close-up starts from the scene file even
    // though the sheet has been printed.
    EXPECT_EQ(opacityIn("Printer25", "1"), 0) << "opened again: the scene file's first state";
    EXPECT_EQ(opacityIn("Printer25", "2"), 255);
}

}  // namespace
}  // namespace eveninghotelfb
