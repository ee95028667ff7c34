// The left chest's top drawer and its digit lock, pressed through its own buttons: each button
// counts 0 to 10 and wraps; wrong entries and the right one without the binoculars (item 1058)
// do nothing; the right one with them solves 0.3 s after the last press, uses them up, and the
// chest then opens the drawer by itself once; later the drawer is an ordinary one.

#include <gtest/gtest.h>

#include "BedWallFixture.h"
#include "chapters/hotel_day/BedDrawerLeft10.h"
#include "chapters/hotel_day/BedDrawerLeftInputTop10.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"

namespace hoteldaybed {
namespace {

constexpr const char* LOCK = "BedDrawerLeftInputTop10";
constexpr const char* CHEST = "BedDrawerLeft10";

// The digits live in a static member of the lock's class, so they outlast the close-up and even
// the test; much of the code here depends on that or guards against it. Tests reach the lock
// through the chest's "touch1", press its numbered buttons, and let game time run past the 0.3 s
// solve delay, the 1 s until the lock pops and the 0.9 s before the drawer slides. Two conditions
// mark the way: solved is set by the lock, opened by the chest once it is back.
class DrawerLockTest : public BedWallTest {
protected:
    // Resetting here also covers a test that stopped at a failed ASSERT; digits left behind would
    // show up in the next test's lock.
    void TearDown() override {
        BedDrawerLeftInputTop10::currentPasswords = BedDrawerLeftInputTop10::DEFAULT_PASSWORDS;
        BedWallTest::TearDown();
    }
    // The chest over the room, then its top drawer's button: the lock while it has not opened.
    void openLock(const std::vector<int>& got = {ItemIds::HOTEL_BINOCULARS}) {
        // The items obtained are a parameter so that a test can pass {} and stand at the lock
        // without the binoculars.
        openDay<BedDrawerLeft10>({}, got);
        ASSERT_TRUE(tapIn(CHEST, "touch1", 0.3));
        ASSERT_NE(top<BedDrawerLeftInputTop10>(), nullptr);
    }
    // Presses each button until it shows its value of the entry.
    void enter(const std::vector<int>& entry, double between = 0.05) {
        // Buttons are named from 1, so entry[0] belongs to button "1".
        for (size_t i = 0; i < entry.size(); ++i) {
            const std::string b = std::to_string(i + 1);
            // Eleven presses are a full round of 0 to 10, so the limit reaches any value and still
            // ends if the title never matches. From 7 to 3 takes seven presses: 8, 9, 10, 0, 1, 2,
            // 3. A button already showing its value is not pressed.
            for (int n = 0; n < 11 && titleIn(LOCK, b) != std::to_string(entry[i]); ++n)
                ASSERT_TRUE(pressIn(LOCK, b, between));
        }
    }
};

TEST_F(DrawerLockTest, EachButtonCountsUpToTenAndWrapsToZeroWithItsSound) {
    openLock();
    for (int n = 1; n <= 11; ++n) ASSERT_TRUE(pressIn(LOCK, "2", 0.05));
    EXPECT_EQ(titleIn(LOCK, "2"), "0") << "eleven presses come round to 0";
    EXPECT_EQ(played(SoundManager::fileName::VANITY_BTN), 11) << "the wrap is an ordinary press";
    ASSERT_TRUE(pressIn(LOCK, "2", 0.05));
    EXPECT_EQ(titleIn(LOCK, "2"), "1");
    // Twelve presses leave 12 % 11 = 1 on the second button, and the zeros beside it show that the
    // buttons count separately.
    EXPECT_EQ(BedDrawerLeftInputTop10::currentPasswords, (std::vector<int>{0, 1, 0}));
}

TEST_F(DrawerLockTest, WrongEntriesDoNothingAndStayForTheNextVisit) {
    // The wrong entries are derived from the answer, wrapping in steps of 11. For 7, 10, 3 they
    // include 8, 10, 3 (first value one up), 7, 10, 2 (since (3 + 10) % 11 = 2) and 3, 10, 7.
    const std::vector<int> answer = BedDrawerLeftInputTop10::CORRECT_PASSWORDS;
    const struct {
        const char* what;
        std::vector<int> entry;
    } cases[] = {
        {"the start", BedDrawerLeftInputTop10::DEFAULT_PASSWORDS},
        {"the first value off by one", {(answer[0] + 1) % 11, answer[1], answer[2]}},
        {"the last wrapped past", {answer[0], answer[1], (answer[2] + 10) % 11}},
        {"the values in reverse", {answer[2], answer[1], answer[0]}},
        {"all at the highest", {10, 10, 10}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A derived entry could equal the answer, as the reverse would if the first and last
        // digits were the same; the case would then test nothing.
        ASSERT_NE(c.entry, answer);
        openLock();
        enter(c.entry);
        // Longer than the 0.3 s solve delay and the 1 s pop together, so a wrongly accepted entry
        // would have shown by now.
        seconds(1.5);
        EXPECT_FALSE(complete(ConditionIds::LEFT_CHEST_LOCK_SOLVED));
        EXPECT_FALSE(used(ItemIds::HOTEL_BINOCULARS));
        EXPECT_TRUE(isTop<BedDrawerLeftInputTop10>());
        EXPECT_TRUE(buttonsShown());
        back(0.3);
        ASSERT_TRUE(tapIn(CHEST, "touch1", 0.3));
        for (size_t i = 0; i < c.entry.size(); ++i)
            EXPECT_EQ(titleIn(LOCK, std::to_string(i + 1)), std::to_string(c.entry[i])) << "kept by the class";
        // TearDown() runs only once, after the last case, so each case puts the shared digits back
        // itself.
        BedDrawerLeftInputTop10::currentPasswords = BedDrawerLeftInputTop10::DEFAULT_PASSWORDS;
        restart();
    }
}

TEST_F(DrawerLockTest, TheAnswerWithTheBinocularsSolvesUsesThemUpAndTheDrawerOpensOnce) {
    openLock();
    enter(BedDrawerLeftInputTop10::CORRECT_PASSWORDS);
    // Only the 0.05 s after the last press has passed, so the answer is complete but not yet
    // taken.
    EXPECT_FALSE(complete(ConditionIds::LEFT_CHEST_LOCK_SOLVED)) << "0.3 s after the last press";
    // A press in the wait is swallowed: the answer stands and is taken once.
    EXPECT_FALSE(tapPath(lockPath(LOCK, "1")));
    EXPECT_FALSE(tapPath("GameScene/footer/back")) << "the back button is inert while the answer stands";
    seconds(0.3);
    EXPECT_TRUE(complete(ConditionIds::LEFT_CHEST_LOCK_SOLVED));
    EXPECT_TRUE(used(ItemIds::HOTEL_BINOCULARS));
    // One sound shows that the solve ran a single time, despite the taps made during the wait.
    EXPECT_EQ(played(SoundManager::fileName::CORRECT), 1);
    EXPECT_EQ(BedDrawerLeftInputTop10::currentPasswords, BedDrawerLeftInputTop10::DEFAULT_PASSWORDS);
    EXPECT_FALSE(buttonsShown());
    seconds(1.0);
    ASSERT_NE(top<BedDrawerLeft10>(), nullptr) << "the lock popped itself 1 s after the solve";
    EXPECT_TRUE(complete(ConditionIds::LEFT_CHEST_OPENED)) << "recorded as the chest redrew";
    // The opening is recorded before the drawer moves, so the condition is already complete while
    // the drawer is still in.
    EXPECT_FLOAT_EQ(scaleIn(CHEST, "open1"), DrawerChest::CLOSED_SCALE);
    seconds(0.9 + DrawerChest::SLIDE_TIME + 0.05);
    EXPECT_FLOAT_EQ(scaleIn(CHEST, "open1"), DrawerChest::OPEN_SCALE) << "0.9 s later the drawer slid out";
    EXPECT_EQ(played(SoundManager::fileName::DRAWER_OPEN), 1);
    seconds(1.0);
    ASSERT_TRUE(tapIn(CHEST, "open1/item", 0.6));
    closeItemView();
    EXPECT_TRUE(got(ItemIds::GOGGLES));
}

TEST_F(DrawerLockTest, TheRightDigitsWithoutTheBinocularsWaitUntilTheyAreGot) {
    openLock({});
    enter(BedDrawerLeftInputTop10::CORRECT_PASSWORDS);
    // Well past the solve delay: the digits alone are not enough.
    seconds(1.5);
    EXPECT_FALSE(complete(ConditionIds::LEFT_CHEST_LOCK_SOLVED));
    EXPECT_TRUE(isTop<BedDrawerLeftInputTop10>());
    back(0.3);
    ASSERT_TRUE(tapIn(CHEST, "touch1", 0.3)) << "still the lock, not the drawer";
    EXPECT_TRUE(isTop<BedDrawerLeftInputTop10>());
    back(0.3);
    hold(ItemIds::HOTEL_BINOCULARS);
    // Waits just 0.1 s so that the next check falls inside the 0.3 s delay; the wait after it
    // brings the total to 0.4 s. No button is pressed on this visit.
    ASSERT_TRUE(tapIn(CHEST, "touch1", 0.1));
    EXPECT_FALSE(complete(ConditionIds::LEFT_CHEST_LOCK_SOLVED));
    seconds(0.3);
    EXPECT_TRUE(complete(ConditionIds::LEFT_CHEST_LOCK_SOLVED)) << "the stored digits solve it 0.3 s after it opens";
    EXPECT_TRUE(used(ItemIds::HOTEL_BINOCULARS));
}

TEST_F(DrawerLockTest, OnceOpenedTheTopDrawerIsAnOrdinaryDrawerAndTheLockIsNotReachedAgain) {
    openDay<BedDrawerLeft10>(
        {{ItemIds::HOTEL_BINOCULARS}, {ConditionIds::LEFT_CHEST_LOCK_SOLVED, ConditionIds::LEFT_CHEST_OPENED}},
        {ItemIds::HOTEL_BINOCULARS});
    // Past the 0.9 s after which an automatic opening would have begun, so a shut drawer means
    // none was started.
    seconds(1.2);
    EXPECT_FLOAT_EQ(scaleIn(CHEST, "open1"), DrawerChest::CLOSED_SCALE) << "a later visit starts shut";
    ASSERT_TRUE(tapIn(CHEST, "touch1", 0.3));
    EXPECT_TRUE(isTop<BedDrawerLeft10>());
    EXPECT_FLOAT_EQ(scaleIn(CHEST, "open1"), DrawerChest::OPEN_SCALE);
    // The lock, pushed anyway, takes no press.
    pushOver<BedDrawerLeftInputTop10>();
    // The press itself lands, yet the digit stays at 0 and no button sound plays.
    ASSERT_TRUE(pressIn(LOCK, "1"));
    EXPECT_EQ(titleIn(LOCK, "1"), "0");
    EXPECT_EQ(played(SoundManager::fileName::VANITY_BTN), 0);
}

TEST_F(DrawerLockTest, ALockSolvedWhileTheChestWasAwayOpensItsDrawerAtTheNextVisit) {
    // Solved but not opened is the state left when play ends between the solve and the chest's
    // return to the top.
    openDay<BedDrawerLeft10>({{ItemIds::HOTEL_BINOCULARS}, {ConditionIds::LEFT_CHEST_LOCK_SOLVED}},
                             {ItemIds::HOTEL_BINOCULARS});
    EXPECT_TRUE(complete(ConditionIds::LEFT_CHEST_OPENED));
    seconds(0.9 + DrawerChest::SLIDE_TIME);
    EXPECT_FLOAT_EQ(scaleIn(CHEST, "open1"), DrawerChest::OPEN_SCALE);
    back(0.3);
    pushOver<BedDrawerLeft10>();
    // Longer than the 0.9 s delay, so a second automatic opening would be visible here.
    seconds(1.5);
    EXPECT_FLOAT_EQ(scaleIn(CHEST, "open1"), DrawerChest::CLOSED_SCALE) << "it opens by itself only once";
}

}  // namespace
}  // namespace hoteldaybed
