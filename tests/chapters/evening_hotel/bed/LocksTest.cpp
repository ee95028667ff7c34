// The two bedside locks played from their chests: wrong entries and missing prerequisites never
// solve and leave the back button working, the answer solves 0.3 s after the last press, the left
// lock uses its item up, and the chest then opens its drawer by itself.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BedFixture.h"
#include "chapters/evening_hotel/Bed26.h"
#include "chapters/evening_hotel/BedDrawerLeft26.h"
#include "chapters/evening_hotel/BedDrawerLeftView26.h"
#include "chapters/evening_hotel/BedDrawerRight26.h"
#include "chapters/evening_hotel/BedDrawerRightView26.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"

namespace eveningbed {
namespace {

using SM = SoundManager::fileName;
// Node names of the lock layers, used to find their buttons and pictures; the classes of the same
// names give the entries and answers.
constexpr const char* LEFT_LOCK = "BedDrawerLeftInputTop26";
constexpr const char* RIGHT_LOCK = "BedDrawerRightInputCenter26";

// Reaches each lock the way a player does, so that a solved lock pops back onto its real chest.
// The helpers return void because the ASSERT macros require it, and a failed ASSERT leaves only
// the helper, not the test that called it.
class LocksTest : public BedTest {
protected:
    // The lock pushed from its chest's locked drawer, the chest reached from the bed.
    void openLeftLock(const playtest::Progress& progress, const std::vector<int>& gotItems) {
        openEvening<Bed26>(progress, gotItems);
        ASSERT_TRUE(tapIn("Bed26", "left", 0.2));
        ASSERT_TRUE(tapIn("BedDrawerLeftView26", "touch", 0.2));
        // Drawer 1 is the left chest's locked one. With progress that already records its opening,
        // this tap would slide the drawer out and the next check would fail.
        ASSERT_TRUE(tapIn("BedDrawerLeft26", "touch1", 0.2));
        ASSERT_NE(top<BedDrawerLeftInputTop26>(), nullptr);
    }
    void openRightLock(const playtest::Progress& progress, const std::vector<int>& gotItems = {}) {
        openEvening<Bed26>(progress, gotItems);
        ASSERT_TRUE(tapIn("Bed26", "right", 0.2));
        ASSERT_TRUE(tapIn("BedDrawerRightView26", "touch", 0.2));
        ASSERT_TRUE(tapIn("BedDrawerRight26", "touch2", 0.2));
        ASSERT_NE(top<BedDrawerRightInputCenter26>(), nullptr);
    }
    // The first list of the progress holds used items, the second completed conditions. The right
    // lock wants both of these items used, whereas the left one wants its item merely picked up.
    static playtest::Progress rightPrerequisites() {
        return {{ItemIds::BRUSH_BROKEN, ItemIds::PAINTS}, {}};
    }
};

TEST_F(LocksTest, TheLeftLockSolvesWithItsItemPickedUpAndUsesItUpThenTheTopDrawerOpens) {
    // Picked up, not selected: another item is selected.
    openLeftLock({}, {ItemIds::EVENING_BINOCULARS});
    // With a different item selected, a solve proves that the lock looks at what was picked up,
    // not at the selection.
    select(ItemIds::EVENING_MONEY);
    const size_t lockDepth = depth();
    ASSERT_TRUE(enter(LEFT_LOCK, BedDrawerLeftInputTop26::DEFAULT_BAR_LIST, BedDrawerLeftInputTop26::CORRECT_BAR_LIST,
                      BedDrawerLeftInputTop26::WRAP_TO));
    // Shorter than the 0.3 s delay, so the checks that follow fall while the right answer stands
    // but has not yet been accepted.
    seconds(0.2);
    EXPECT_FALSE(complete(ConditionIds::EVENING_LEFT_CHEST_LOCK_SOLVED)) << "waits 0.3 s after the last press";
    EXPECT_FALSE(tapPath("GameScene/footer/back")) << "the scene's touch block takes it";
    seconds(0.05);
    EXPECT_EQ(depth(), lockDepth) << "the back button does not respond while the answer stands";
    // Together with the 0.2 and 0.05 before it this makes 0.55 s, which is past the delay.
    seconds(0.3);
    EXPECT_TRUE(complete(ConditionIds::EVENING_LEFT_CHEST_LOCK_SOLVED));
    EXPECT_TRUE(used(ItemIds::EVENING_BINOCULARS));
    EXPECT_EQ(game()->getItemListLayer()->slotOf(ItemIds::EVENING_BINOCULARS), -1) << "out of the bar";
    // The entry is static and outlives the layer, so solving has to put it back to the start.
    EXPECT_EQ(BedDrawerLeftInputTop26::currentBarList, BedDrawerLeftInputTop26::DEFAULT_BAR_LIST);
    EXPECT_EQ(played(SM::CORRECT), 1);
    // Long enough for the one second before the lock pops, after which the chest is drawn again
    // and records the opening.
    seconds(1.1);
    ASSERT_NE(top<BedDrawerLeft26>(), nullptr) << "popped a second later";
    EXPECT_TRUE(complete(ConditionIds::EVENING_LEFT_CHEST_OPENED));
    // The chest waits about a second more before it slides the drawer out, so this wait must not
    // be shortened to the length of a normal tap.
    seconds(1.2);
    EXPECT_FLOAT_EQ(scaleIn("BedDrawerLeft26", "open1"), BedDrawerLeft26::OPEN);
    EXPECT_TRUE(shownIn("BedDrawerLeft26", "open1/item"));
    ASSERT_TRUE(tapIn("BedDrawerLeft26", "open1/item", 0.5));
    EXPECT_TRUE(got(ItemIds::LEFT_CHEST_FLOWER));
    EXPECT_TRUE(faultLines().empty());
    // What reached the disk.
    EXPECT_EQ(saved("Condition.csv", ConditionIds::EVENING_LEFT_CHEST_LOCK_SOLVED, "isComplate"), "1");
    // The solve, the recorded opening, the used item and the collected flower are separate entries
    // on disk, so each is read back by itself.
    EXPECT_EQ(saved("Condition.csv", ConditionIds::EVENING_LEFT_CHEST_OPENED, "isComplate"), "1");
    EXPECT_EQ(saved("Item.csv", ItemIds::EVENING_BINOCULARS, "isUse"), "1");
    EXPECT_EQ(saved("Item.csv", ItemIds::LEFT_CHEST_FLOWER, "isGet"), "1");
}

TEST_F(LocksTest, TheRightLockSolvesOnceBothItemsAreUsedAndTheCentreDrawerOpens) {
    openRightLock(rightPrerequisites());
    ASSERT_TRUE(enter(RIGHT_LOCK, BedDrawerRightInputCenter26::DEFAULT_BAR_LIST,
                      BedDrawerRightInputCenter26::CORRECT_BAR_LIST, BedDrawerRightInputCenter26::WRAP_TO));
    // Just past the 0.3 s delay. The waits after it follow the same course as for the left lock:
    // first the pop, then the drawer.
    seconds(0.4);
    EXPECT_TRUE(complete(ConditionIds::EVENING_RIGHT_CHEST_LOCK_SOLVED));
    seconds(1.1);
    ASSERT_NE(top<BedDrawerRight26>(), nullptr);
    seconds(1.2);
    EXPECT_FLOAT_EQ(scaleIn("BedDrawerRight26", "open2"), BedDrawerRight26::OPEN);
    ASSERT_TRUE(tapIn("BedDrawerRight26", "open2/item", 0.5));
    EXPECT_TRUE(got(ItemIds::RIGHT_CHEST_FLOWER));
}

// Every entry that must not open a lock: the start, near misses, and the answer with a
// prerequisite missing. The back button keeps working and the entry stays for the next visit.
TEST_F(LocksTest, WrongEntriesAndMissingPrerequisitesNeverSolve) {
    // One attempt: which lock, the states to press in, and what the game holds at the time.
    // Progress lists used items and conditions; got lists items picked up but not used.
    struct Case {
        const char* what;
        bool left;
        std::vector<int> entry;
        playtest::Progress progress;
        std::vector<int> got;
    };
    const std::vector<int> leftAnswer = BedDrawerLeftInputTop26::CORRECT_BAR_LIST;
    const std::vector<int> rightAnswer = BedDrawerRightInputCenter26::CORRECT_BAR_LIST;
    // The left lock has four buttons and the right one three. In the rows with a near miss the
    // prerequisites hold, so only the entry can stop the solve; in the rows with the answer it is
    // the other way round.
    const std::vector<Case> cases = {
        {"left: the start", true, BedDrawerLeftInputTop26::DEFAULT_BAR_LIST, {}, {ItemIds::EVENING_BINOCULARS}},
        // Each entry is pressed in from the start without passing through the answer.
        {"left: last one short", true, {leftAnswer[0], leftAnswer[1], leftAnswer[2], leftAnswer[3] - 1}, {},
         {ItemIds::EVENING_BINOCULARS}},
        {"left: first two swapped", true, {leftAnswer[1], leftAnswer[0], leftAnswer[2], leftAnswer[3]}, {},
         {ItemIds::EVENING_BINOCULARS}},
        {"left: the answer, item not picked up", true, leftAnswer, {}, {}},
        {"right: the start", false, BedDrawerRightInputCenter26::DEFAULT_BAR_LIST, rightPrerequisites(), {}},
        {"right: last one short", false, {rightAnswer[0], rightAnswer[1], rightAnswer[2] - 1}, rightPrerequisites(),
         {}},
        {"right: the answer, nothing used", false, rightAnswer, {}, {}},
        {"right: the answer, only the brush used", false, rightAnswer, {{ItemIds::BRUSH_BROKEN}, {}}, {}},
        {"right: the answer, only the pillow's find used", false, rightAnswer, {{ItemIds::PAINTS}, {}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string lock = c.left ? LEFT_LOCK : RIGHT_LOCK;
        if (c.left)
            openLeftLock(c.progress, c.got);
        else
            openRightLock(c.progress, c.got);
        const std::vector<int>& start =
            c.left ? BedDrawerLeftInputTop26::DEFAULT_BAR_LIST : BedDrawerRightInputCenter26::DEFAULT_BAR_LIST;
        // For the rows named "the start" each state already equals its target, so nothing is
        // pressed and the row shows that opening the lock alone does not solve it. The last
        // argument is the state that follows 4: 1 on the left, 0 on the right.
        ASSERT_TRUE(enter(lock, start, c.entry, c.left ? 1 : 0));
        // Well past the 0.3 s delay, so a solve that was merely late would be caught.
        seconds(1.0);
        const int condition =
            c.left ? ConditionIds::EVENING_LEFT_CHEST_LOCK_SOLVED : ConditionIds::EVENING_RIGHT_CHEST_LOCK_SOLVED;
        EXPECT_FALSE(complete(condition));
        EXPECT_EQ(played(SM::CORRECT), 0);
        // Only the left lock uses up an item when it solves, so there is nothing to check for the
        // right one.
        if (c.left) {
            EXPECT_FALSE(used(ItemIds::EVENING_BINOCULARS));
        }
        const size_t lockDepth = depth();
        back();
        EXPECT_EQ(depth(), lockDepth - 1) << "the back button works";
        // The layer is gone by now; the entry is read from the static list that the next visit
        // starts from.
        EXPECT_EQ(c.left ? BedDrawerLeftInputTop26::currentBarList : BedDrawerRightInputCenter26::currentBarList, c.entry)
            << "kept for the next visit";
        // Puts both static lists back to the start. Otherwise the next row would count its presses
        // from a state the lock is no longer in.
        again();
    }
}

TEST_F(LocksTest, TheLeftLocksButtonsLeaveTheEmptyStateAndWrapToOneTheRightsWrapToNone) {
    // No item is picked up, so no entry reached on the way can solve the lock and stop the
    // buttons.
    openLeftLock({}, {});
    EXPECT_EQ(barShown(LEFT_LOCK, 1), 0) << "the start shows no picture";
    ASSERT_TRUE(pressBar(LEFT_LOCK, 1));
    EXPECT_EQ(barShown(LEFT_LOCK, 1), 1);
    ASSERT_TRUE(pressBar(LEFT_LOCK, 1, 3));
    EXPECT_EQ(barShown(LEFT_LOCK, 1), 4);
    ASSERT_TRUE(pressBar(LEFT_LOCK, 1));
    EXPECT_EQ(barShown(LEFT_LOCK, 1), 1) << "4 steps to 1, never back to none";
    EXPECT_EQ(BedDrawerLeftInputTop26::currentBarList[0], 1);
    // One press, then three, then one more: 0 to 1, 1 to 4, 4 to 1. Each press makes one sound.
    EXPECT_EQ(played(SM::VANITY_BTN), 5);
    // Left and opened again, the lock shows what was set.
    back();
    ASSERT_TRUE(tapIn("BedDrawerLeft26", "touch1", 0.2));
    EXPECT_EQ(barShown(LEFT_LOCK, 1), 1);
    // The right lock needs a new game and a fresh sequence of taps from the bed.
    again();

    openRightLock({});
    // The centre button also starts at 0, so four presses bring it to 4 and the next one shows the
    // wrap.
    ASSERT_TRUE(pressBar(RIGHT_LOCK, 2, 4));
    EXPECT_EQ(barShown(RIGHT_LOCK, 2), 4);
    ASSERT_TRUE(pressBar(RIGHT_LOCK, 2));
    EXPECT_EQ(barShown(RIGHT_LOCK, 2), 0) << "4 steps back to none";
    // Buttons are numbered from 1 and the list from 0, so button 2 is entry 1.
    EXPECT_EQ(BedDrawerRightInputCenter26::currentBarList[1], 0);
}

TEST_F(LocksTest, AnAnswerLeftWhileAPrerequisiteWasMissingSolvesOnOpeningOnceItHolds) {
    // Set before the lock is opened, as if left from an earlier visit. No button is pressed
    // afterwards, so the solve can only come from the check the lock makes on opening.
    BedDrawerRightInputCenter26::currentBarList = BedDrawerRightInputCenter26::CORRECT_BAR_LIST;
    openRightLock(rightPrerequisites());
    seconds(0.4);
    EXPECT_TRUE(complete(ConditionIds::EVENING_RIGHT_CHEST_LOCK_SOLVED));
}

TEST_F(LocksTest, ASolvedLockShownAgainIgnoresPresses) {
    // The lock is pushed directly, because a chest with this condition opens its drawer instead of
    // leading to the lock.
    openEvening<BedDrawerLeftInputTop26>({{}, {ConditionIds::EVENING_LEFT_CHEST_LOCK_SOLVED}});
    ASSERT_TRUE(pressBar(LEFT_LOCK, 1));
    // The tap itself succeeds, but the picture and the sound show that the lock did not act on it.
    EXPECT_EQ(barShown(LEFT_LOCK, 1), 0);
    EXPECT_EQ(played(SM::VANITY_BTN), 0);
}

TEST_F(LocksTest, TheStagesResetShutsBothDrawersAgainAndBringsThePickUpsBack) {
    // The stage as finished: both pick-ups used, both locks solved and opened, both flowers
    // collected.
    openEvening<Bed26>({{ItemIds::EVENING_CORKSCREW, ItemIds::EVENING_MONEY},
                        {2211, 2212, 2213, 2214}},
                       {ItemIds::LEFT_CHEST_FLOWER, ItemIds::RIGHT_CHEST_FLOWER});
    // Called while only the hub is open, so the right view and its chest are created afterwards
    // and start from the cleared progress.
    ProgressManager::getInstance()->resetGingerBread();
    for (int k : {2211, 2212, 2213, 2214}) EXPECT_FALSE(complete(k));
    ASSERT_TRUE(tapIn("Bed26", "right", 0.2));
    ASSERT_TRUE(tapIn("BedDrawerRightView26", "touch", 0.2));
    ASSERT_TRUE(tapIn("BedDrawerRight26", "touch3", 0.3));
    // The corkscrew was marked as used before the reset, which would have kept it hidden here.
    EXPECT_TRUE(shownIn("BedDrawerRight26", "open3/item"));
    // Needed before the next tap: with drawer 3 still out, the locked button would only shut the
    // chest and no lock would appear.
    ASSERT_TRUE(tapIn("BedDrawerRight26", "touch3", 0.3));
    ASSERT_TRUE(tapIn("BedDrawerRight26", "touch2", 0.2));
    EXPECT_NE(top<BedDrawerRightInputCenter26>(), nullptr) << "locked again";
}

}  // namespace
}  // namespace eveningbed
