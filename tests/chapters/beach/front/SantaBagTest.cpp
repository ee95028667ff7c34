// Santa's bag and sign played through: the bag's bar lock entered with its buttons, the bag opened
// by itself once and by a tap later, its two pick-ups, the binoculars used up at the second of the
// two locks that need them, wrong entries, and the sign's drawing after the dig.

#include "FrontFixture.h"
#include "chapters/beach/SantaBagInput17.h"
#include "chapters/beach/SantaSign17.h"
#include "chapters/beach/SantaView17.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "framework/GameManager.h"

namespace fronttest {
namespace {

constexpr const char* LOCK = "SantaBagInput17";
// The highest state of a button. States run from 0, blank, to K, so a button has K + 1 of them and
// returns to 0 after K.
constexpr int K = SantaBagInput17::PICTURES;

class SantaBagTest : public FrontTest {
protected:
    // The bag's lock opened from Santa's close-up and the answer entered with its buttons.
    void solveBag() {
        // Needs SantaView17 on top with the bag not yet solved; after that the same tap opens the
        // bag and the lock never appears.
        ASSERT_TRUE(tapIn("SantaView17", "touch", 0.3));
        ASSERT_TRUE(onTop(LOCK));
        enterBars(LOCK, SantaBagInput17::CORRECT_BAR_LIST, K);
    }
};

TEST_F(SantaBagTest, TheSolvedBagOpensByItselfOnceAndGivesTheAirPumpTip) {
    openBeach<SantaView17>();
    EXPECT_FALSE(shownIn("SantaView17", "open"));
    EXPECT_FALSE(shownIn("SantaView17", "item"));
    solveBag();
    // The last press was 0.05 s ago; the lock fires 0.3 s after it.
    seconds(0.2);
    EXPECT_FALSE(complete(ConditionIds::SANTA_BAG_LOCK_SOLVED));
    seconds(0.1);
    ASSERT_TRUE(complete(ConditionIds::SANTA_BAG_LOCK_SOLVED));
    EXPECT_EQ(played(SoundManager::fileName::CORRECT), 1);
    // The row is static and outlives the layer, so solving has to put it back to the default
    // itself.
    EXPECT_EQ(SantaBagInput17::currentBarList, SantaBagInput17::DEFAULT_BAR_LIST);
    seconds(0.9);
    EXPECT_TRUE(onTop(LOCK));
    seconds(0.15);
    ASSERT_TRUE(onTop("SantaView17"));
    EXPECT_TRUE(complete(ConditionIds::SANTA_BAG_OPENED)) << "recorded at once on the redraw";
    // The condition is already recorded while the picture is still shut: the record comes first
    // and the opening follows a second later.
    EXPECT_FALSE(shownIn("SantaView17", "open"));
    seconds(1.0);
    EXPECT_TRUE(shownIn("SantaView17", "open"));
    // With the bag open its tap area must go, leaving the tip as the thing to tap.
    EXPECT_FALSE(shownIn("SantaView17", "touch"));
    EXPECT_EQ(played(SoundManager::fileName::DOOR_OPEN_LIGHT), 1);
    seconds(1.0);
    ASSERT_TRUE(takeable("SantaView17", "item"));
    ASSERT_TRUE(tapIn("SantaView17", "item", 0.5));
    EXPECT_TRUE(got(ItemIds::BEACH_AIR_PUMP_TIP));
    // The guitar case is not solved, so this is the first of the two locks and must not spend the
    // binoculars.
    EXPECT_FALSE(used(ItemIds::BEACH_BINOCULARS));
}

// Covers a game killed between the record and the opening. The automatic opening is lost for good,
// so the tip must still be reachable by a tap.
TEST_F(SantaBagTest, LeftBeforeTheBagOpensTheNextStartFindsItOpenedAndTheTipInside) {
    openBeach<SantaView17>();
    solveBag();
    // Popped at 1.3 s after the last press; the bag would open 1 s later.
    seconds(1.8);
    ASSERT_TRUE(onTop("SantaView17"));
    ASSERT_FALSE(shownIn("SantaView17", "open"));
    // The kill comes 1.85 s after the last press, between the pop at 1.3 s and the opening at 2.3
    // s. The saved rows are then read to prove that both conditions were written before it.
    kill();
    EXPECT_EQ(saved("Condition.csv", ConditionIds::SANTA_BAG_LOCK_SOLVED, "isComplate"), "1");
    EXPECT_EQ(saved("Condition.csv", ConditionIds::SANTA_BAG_OPENED, "isComplate"), "1") << "recorded before the wait";
    openBeach<SantaView17>();
    // Longer than the 1 s wait before an automatic opening, so a second one would have shown by
    // now.
    seconds(2.0);
    EXPECT_FALSE(shownIn("SantaView17", "open"));
    ASSERT_TRUE(tapIn("SantaView17", "touch", 0.1));
    EXPECT_FALSE(onTop(LOCK));
    EXPECT_TRUE(takeable("SantaView17", "item"));
}

// The lock is opened directly, because a solved bag no longer leads to it from Santa's close-up.
TEST_F(SantaBagTest, ASolvedLockShownAgainShowsItsStartAndTakesNoPress) {
    openBeach<SantaBagInput17>({{}, {ConditionIds::SANTA_BAG_LOCK_SOLVED}});
    // The press lands on the button but must change nothing: not the picture, not the static row,
    // and no button sound is heard.
    ASSERT_TRUE(press(LOCK, 1));
    EXPECT_EQ(shownState(LOCK, 1, K), 0);
    EXPECT_EQ(SantaBagInput17::currentBarList, SantaBagInput17::DEFAULT_BAR_LIST);
    EXPECT_EQ(played(SoundManager::fileName::VANITY_BTN), 0);
}

TEST_F(SantaBagTest, ALaterVisitDrawsTheBagShutUntilATapOpensItAtOnce) {
    openBeach<SantaView17>({{}, {ConditionIds::SANTA_BAG_LOCK_SOLVED, ConditionIds::SANTA_BAG_OPENED}});
    seconds(2.0);
    EXPECT_FALSE(shownIn("SantaView17", "open")) << "no second opening by itself";
    // Only 0.1 s is allowed, so the opening by tap has no 1 s wait in front of it as the automatic
    // one has.
    ASSERT_TRUE(tapIn("SantaView17", "touch", 0.1));
    EXPECT_FALSE(onTop(LOCK));
    EXPECT_TRUE(shownIn("SantaView17", "open"));
    EXPECT_TRUE(takeable("SantaView17", "item"));
    EXPECT_EQ(played(SoundManager::fileName::DOOR_OPEN_LIGHT), 1);
}

// The tip already got hides the pick-up but does not stop the bag from opening.
TEST_F(SantaBagTest, WithTheTipTakenTheOpenBagShowsNoPickUp) {
    openBeach<SantaView17>({{}, {ConditionIds::SANTA_BAG_LOCK_SOLVED, ConditionIds::SANTA_BAG_OPENED}},
                           {ItemIds::BEACH_AIR_PUMP_TIP});
    ASSERT_TRUE(tapIn("SantaView17", "touch", 0.1));
    EXPECT_TRUE(shownIn("SantaView17", "open"));
    EXPECT_FALSE(shownIn("SantaView17", "item"));
}

// Both locks need the binoculars, so they may be spent only when the other lock is already solved.
// Each pass solves the bag through its buttons and differs only in whether the guitar case was
// recorded as solved beforehand.
TEST_F(SantaBagTest, TheBinocularsLeaveAtTheSecondOfTheTwoLocks) {
    for (bool guitarCaseFirst : {false, true}) {
        SCOPED_TRACE(guitarCaseFirst ? "guitar case solved first" : "bag solved first");
        playtest::Progress progress;
        if (guitarCaseFirst) progress.completed.push_back(ConditionIds::BAR_GUITAR_CASE_LOCK_SOLVED);
        openBeach<SantaView17>(progress, {ItemIds::BEACH_BINOCULARS});
        solveBag();
        seconds(0.5);
        ASSERT_TRUE(complete(ConditionIds::SANTA_BAG_LOCK_SOLVED));
        // With the bag first the binoculars must stay for the guitar case (used is false); with
        // the guitar case first the bag is the last need and uses them up (used is true).
        EXPECT_EQ(used(ItemIds::BEACH_BINOCULARS), guitarCaseFirst);
        // Got and used are separate marks: spending the item does not take back that it was got.
        EXPECT_TRUE(got(ItemIds::BEACH_BINOCULARS));
        restart();
    }
}

// Entries that must not open the bag, from a fresh row.
struct WrongEntry {
    const char* name;
    // One state for each button in order, 0 for blank and 1 to K for the pictures.
    std::vector<int> states;
};

TEST_F(SantaBagTest, WrongEntriesNeverSolveAndStayForTheNextVisit) {
    const std::vector<int>& a = SantaBagInput17::CORRECT_BAR_LIST;
    // The rows are built from the real answer, so they follow it if it changes. In the second
    // one-off row a[0] % K + 1 steps forward and stays within 1 to K: with K = 4, a 2 becomes 3
    // and a 4 becomes 1, never the same value again.
    const WrongEntry entries[] = {
        {"untouched", {0, 0, 0, 0}},
        {"the last button one short", {a[0], a[1], a[2], a[3] - 1}},
        {"the first button one past", {a[0] % K + 1, a[1], a[2], a[3]}},
        {"the answer reversed", {a[3], a[2], a[1], a[0]}},
        {"the last button blank", {a[0], a[1], a[2], 0}},
    };
    for (const WrongEntry& entry : entries) {
        SCOPED_TRACE(entry.name);
        // Stops the test if a row happens to equal the answer, as the reversed one would for an
        // answer that reads the same both ways.
        ASSERT_NE(entry.states, a);
        openBeach<SantaView17>();
        ASSERT_TRUE(tapIn("SantaView17", "touch", 0.3));
        enterBars(LOCK, entry.states, K);
        // Well past the 0.3 s after which a right row fires, so silence here means the row was
        // refused.
        seconds(1.0);
        EXPECT_FALSE(complete(ConditionIds::SANTA_BAG_LOCK_SOLVED));
        EXPECT_EQ(played(SoundManager::fileName::CORRECT), 0);
        back(0.3);
        ASSERT_TRUE(onTop("SantaView17")) << "the back button works on a wrong row";
        // A wrong row is kept when the close-up is left, unlike a solved one, which goes back to
        // the default.
        EXPECT_EQ(SantaBagInput17::currentBarList, entry.states);
        ASSERT_TRUE(tapIn("SantaView17", "touch", 0.3));
        // Buttons are named from 1 and the list counts from 0, so button 1 is compared with
        // states[0].
        for (int b = 1; b <= 4; ++b) EXPECT_EQ(shownState(LOCK, b, K), entry.states[static_cast<size_t>(b - 1)]);
        restart();
    }
}

// Six presses make one full round of K + 1 = 5 states and one step of the next, which shows the
// way back through blank to the first picture.
TEST_F(SantaBagTest, AButtonStepsThroughItsFourPicturesAndBlank) {
    openBeach<SantaBagInput17>();
    std::vector<int> seen;
    for (int k = 0; k < 6; ++k) {
        ASSERT_TRUE(press(LOCK, 2));
        seen.push_back(shownState(LOCK, 2, K));
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 0, 1}));
    // Only the second place has moved, so a press touches no other button's state.
    EXPECT_EQ(SantaBagInput17::currentBarList, (std::vector<int>{0, 1, 0, 0}));
    EXPECT_EQ(played(SoundManager::fileName::VANITY_BTN), 6);
}

TEST_F(SantaBagTest, APressWithinTheWaitIsSwallowedAndTheAnswerTakenOnce) {
    openBeach<SantaBagInput17>();
    const std::vector<int>& a = SantaBagInput17::CORRECT_BAR_LIST;
    // Entered one step short so that the single press below completes the answer and starts the
    // wait.
    enterBars(LOCK, {a[0], a[1], a[2], a[3] - 1}, K);
    ASSERT_TRUE(press(LOCK, 4));
    // The answer stands: the play scene's block lies over the buttons until the lock fires.
    EXPECT_FALSE(tapPath(lockPath(LOCK, "4")));
    EXPECT_EQ(shownState(LOCK, 4, K), a[3]);
    seconds(0.4);
    EXPECT_TRUE(complete(ConditionIds::SANTA_BAG_LOCK_SOLVED));
    seconds(2.0);
    EXPECT_EQ(played(SoundManager::fileName::CORRECT), 1);
    // The lock was opened straight over the room, so its pop leads there and not to SantaView17.
    EXPECT_TRUE(onTop(BEACH_ROOM));
}

// The ice pick's use changes the whole close-up: the bag stops taking taps and the rod's handle
// appears. An untaken tip is out of reach from here on.
TEST_F(SantaBagTest, OnceTheIcePickIsUsedTheMermaidSitsAndTheHandleLiesThere) {
    openBeach<SantaView17>({{ItemIds::ICE_PICK, ItemIds::SHAKER}, {}});
    EXPECT_FALSE(shownIn("SantaView17", "mermaid"));
    EXPECT_FALSE(shownIn("SantaView17", "touch")) << "the bag takes no taps any more";
    EXPECT_TRUE(shownIn("SantaView17", "mermaid_chair"));
    EXPECT_TRUE(shownIn("SantaView17", "drink"));
    ASSERT_TRUE(takeable("SantaView17", "fishingRod"));
    ASSERT_TRUE(tapIn("SantaView17", "fishingRod", 0.5));
    EXPECT_TRUE(got(ItemIds::BEACH_FISHING_ROD_HANDLE));
    closeItemView();
    EXPECT_FALSE(takeable("SantaView17", "fishingRod"));
    // A later visit: the handle got, the mermaid on the chair, nothing beside the bag.
    back(0.3);
    // A new layer is built from the saved marks, which shows that the handle stays away on a fresh
    // drawing and not just on the one where it was taken.
    pushOver<SantaView17>();
    EXPECT_TRUE(shownIn("SantaView17", "mermaid_chair"));
    EXPECT_FALSE(shownIn("SantaView17", "fishingRod"));
}

// The counterpart of the test above, from a fresh start: the handle must not be there early, and
// with no board work done the scribble still is.
TEST_F(SantaBagTest, TheHandleIsNotShownBeforeTheIcePickIsUsed) {
    openBeach<SantaView17>();
    EXPECT_FALSE(shownIn("SantaView17", "fishingRod"));
    EXPECT_TRUE(shownIn("SantaView17", "rakugaki"));
    EXPECT_FALSE(shownIn("SantaView17", "str"));
}

// The sign can be opened in both states; only the drawing on it waits for the dig.
TEST_F(SantaBagTest, TheSignShowsItsDrawingOnlyOnceTheToolboxIsDugUp) {
    for (bool dug : {false, true}) {
        SCOPED_TRACE(dug ? "dug" : "buried");
        playtest::Progress progress;
        if (dug) progress.completed.push_back(ConditionIds::SAND_TOOLBOX_DUG);
        openBeach<SantaView17>(progress);
        ASSERT_TRUE(tapIn("SantaView17", "sign", 0.3));
        ASSERT_TRUE(onTop("SantaSign17"));
        EXPECT_EQ(shownIn("SantaSign17", "obj"), dug);
        back(0.3);
        EXPECT_TRUE(onTop("SantaView17"));
        restart();
    }
}

}  // namespace
}  // namespace fronttest
