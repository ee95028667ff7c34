// The trash bin and its two-key lock, and the cardboard cut open with the cutter: played from
// the bin's close-up over the room, with the air pump's use as the lock's prerequisite.

#include "BusFixture.h"
#include "chapters/day_town/Cardboard14.h"
#include "chapters/day_town/TrashInput14.h"
#include "chapters/day_town/TrashView14.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"

namespace bustest {
namespace {

using SM = SoundManager::fileName;
const char* const BIN = "TrashView14";
const char* const LOCK = "TrashInput14";
const char* const BOX = "Cardboard14";

// No digits to reset here, unlike the bench lock: the presses belong to one visit of the lock and
// go when it is left.
class TrashTest : public BusTest {
protected:
    // The bin over the room, its lid tapped: the lock on top.
    void openLock(bool pumpUsed = true) {
        playtest::Progress progress;
        // Left out when pumpUsed is false, so that the right keys can be pressed before the lock
        // accepts them.
        if (pumpUsed) progress.used.push_back(ItemIds::DAY_AIR_PUMP);
        openDay<TrashView14>(progress);
        ASSERT_TRUE(tapIn(BIN, "touch", 0.3));
        ASSERT_TRUE(onTop(LOCK));
        // Forgets the sounds of the way in, so the exact counts in the tests cover only what
        // happens at the lock.
        engine::AudioEngine::getInstance().clearPlayed();
    }
};

TEST_F(TrashTest, TheFenceBlinksOpenTheBinAndTheSaddleIsTaken) {
    openLock();
    pressKeys(LOCK, TrashInput14::CORRECT_ARRAY);
    // One click for each of the answer's six keys, which shows that none of the presses was
    // missed.
    EXPECT_EQ(played(SM::VANITY_BTN), 6);
    seconds(0.4);
    EXPECT_TRUE(complete(ConditionIds::DAY_TRASH_LOCK_SOLVED));
    EXPECT_EQ(played(SM::CORRECT), 1);
    seconds(1.2);
    ASSERT_TRUE(onTop(BIN)) << "the lock pops itself 1 s after the solve";
    // The bin records its opening at once and opens 1 s later.
    EXPECT_TRUE(complete(ConditionIds::DAY_TRASH_OPENED));
    // The record runs ahead of the picture: DAY_TRASH_OPENED is done here while the bin is still
    // drawn shut.
    EXPECT_FALSE(shownIn(BIN, "open"));
    seconds(1.1);
    EXPECT_TRUE(shownIn(BIN, "open"));
    EXPECT_FALSE(shownIn(BIN, "touch"));
    EXPECT_GE(played(SM::DOOR_OPEN_LIGHT), 1);
    ASSERT_TRUE(takeable(BIN, "item"));
    ASSERT_TRUE(tapIn(BIN, "item", 0.5));
    EXPECT_TRUE(got(ItemIds::SADDLE));
    EXPECT_TRUE(faultLines().empty());
}

TEST_F(TrashTest, TheAnswerBeforeThePumpOpensNothingAndIsLostWhenTheLockIsLeft) {
    openLock(false);
    pressKeys(LOCK, TrashInput14::CORRECT_ARRAY);
    // Well past the 0.4 s in which the same keys solve the lock once the pump is used.
    seconds(1.0);
    EXPECT_FALSE(complete(ConditionIds::DAY_TRASH_LOCK_SOLVED));
    EXPECT_TRUE(onTop(LOCK));
    back(0.5);
    ASSERT_TRUE(onTop(BIN));
    // The pump is used with the lock closed. The next visit then meets the prerequisite but has no
    // presses, so the second wait shows that the earlier answer was not kept.
    ItemManager::getInstance()->getItem(ItemIds::DAY_AIR_PUMP)->use();
    ASSERT_TRUE(tapIn(BIN, "touch", 0.3));
    ASSERT_TRUE(onTop(LOCK));
    seconds(1.0);
    EXPECT_FALSE(complete(ConditionIds::DAY_TRASH_LOCK_SOLVED)) << "a new visit starts a new history";
    pressKeys(LOCK, TrashInput14::CORRECT_ARRAY);
    seconds(0.5);
    EXPECT_TRUE(complete(ConditionIds::DAY_TRASH_LOCK_SOLVED));
}

TEST_F(TrashTest, OnlyTheLastSixPressesCount) {
    openLock();
    // Three extra keys make nine presses in all. The lock compares the latest six, so these have
    // dropped out by the time the answer is complete.
    pressKeys(LOCK, {2, 2, 1});
    pressKeys(LOCK, TrashInput14::CORRECT_ARRAY);
    seconds(0.5);
    EXPECT_TRUE(complete(ConditionIds::DAY_TRASH_LOCK_SOLVED));
}

// Wrong runs, each entered in a fresh visit: none solves the lock.
struct Wrong {
    // Printed by SCOPED_TRACE, so a failure inside the loop says which run it belongs to.
    const char* name;
    std::vector<int> keys;
};

// The runs are derived from the answer instead of being written out, so they follow it when it
// changes. Each is a near miss of another kind: a changed key, a changed order or a changed
// length.
std::vector<Wrong> wrongRuns() {
    const std::vector<int>& a = TrashInput14::CORRECT_ARRAY;
    std::vector<int> lastFlipped = a;
    // The keys are 1 and 2, so 3 - k gives the other one: 1 becomes 2 and 2 becomes 1.
    lastFlipped.back() = 3 - lastFlipped.back();
    std::vector<int> firstFlipped = a;
    firstFlipped.front() = 3 - firstFlipped.front();
    // Copies from the second key on, and the first is then put at the end: 1, 2, 2 would become 2,
    // 2, 1.
    std::vector<int> rotated(a.begin() + 1, a.end());
    rotated.push_back(a.front());
    std::vector<int> reversed(a.rbegin(), a.rend());
    std::vector<int> swapped = a;
    for (int& k : swapped) k = 3 - k;
    // The answer without its first press: the five keys are right and in order, and only the
    // length is short.
    std::vector<int> five(a.begin() + 1, a.end());
    return {{"last press changed", lastFlipped}, {"first press changed", firstFlipped}, {"rotated by one", rotated},
            {"reversed", reversed}, {"keys swapped", swapped}, {"only five presses", five},
            {"all left key", std::vector<int>(6, 1)}, {"third press doubled", [&] {
                 std::vector<int> doubled = a;
                 // Inserts a copy of the third key after it, so a b c d e f becomes a b c c d e f.
                 // The last six are then b c c d e f, which breaks the answer in the middle.
                 doubled.insert(doubled.begin() + 3, a[2]);
                 return doubled;
             }()}};
}

TEST_F(TrashTest, WrongRunsOpenNothing) {
    for (const Wrong& w : wrongRuns()) {
        SCOPED_TRACE(w.name);
        openLock();
        pressKeys(LOCK, w.keys);
        seconds(1.0);
        EXPECT_FALSE(complete(ConditionIds::DAY_TRASH_LOCK_SOLVED));
        EXPECT_TRUE(onTop(LOCK));
        // openLock clears the sounds on each pass, so this counts the present run alone.
        EXPECT_EQ(played(SM::CORRECT), 0);
        // Starts over, so that neither the presses nor the progress of one run can affect the
        // next.
        restart();
    }
}

TEST_F(TrashTest, PressesInTheWaitAreSwallowedAndTheLockFiresOnce) {
    openLock();
    pressKeys(LOCK, TrashInput14::CORRECT_ARRAY);
    // Drops the six clicks of the answer, so the zero clicks expected below speak for the extra
    // press alone.
    engine::AudioEngine::getInstance().clearPlayed();
    // The answer stands: the scene takes no touch until the lock has fired.
    EXPECT_FALSE(pressKey(LOCK, 1, 0.05));
    seconds(0.4);
    EXPECT_TRUE(complete(ConditionIds::DAY_TRASH_LOCK_SOLVED));
    EXPECT_EQ(played(SM::VANITY_BTN), 0);
    EXPECT_EQ(played(SM::CORRECT), 1);
    // Runs on past the lock's closing and the bin's opening, where a second firing would show as a
    // second sound.
    seconds(2.0);
    EXPECT_EQ(played(SM::CORRECT), 1);
}

TEST_F(TrashTest, ASolvedBinIsDrawnShutAndOpensAtTheFirstTap) {
    openDay<TrashView14>(
        {{ItemIds::DAY_AIR_PUMP}, {ConditionIds::DAY_TRASH_LOCK_SOLVED, ConditionIds::DAY_TRASH_OPENED}});
    // A bin solved just now opens by itself after about 1 s. Waiting longer shows that one whose
    // opening is already recorded stays shut until it is tapped.
    seconds(1.5);
    EXPECT_TRUE(shownIn(BIN, "touch"));
    EXPECT_FALSE(shownIn(BIN, "open"));
    EXPECT_EQ(played(SM::DOOR_OPEN_LIGHT), 0);
    ASSERT_TRUE(tapIn(BIN, "touch", 0.2));
    EXPECT_TRUE(onTop(BIN)) << "no lock once it is solved";
    EXPECT_TRUE(shownIn(BIN, "open"));
    EXPECT_EQ(played(SM::DOOR_OPEN_LIGHT), 1);
    EXPECT_TRUE(takeable(BIN, "item"));
}

TEST_F(TrashTest, TheTakenSaddleIsNotShownAgain) {
    // The saddle is held before the bin is created, so the bin has to leave it out when it opens.
    ItemManager::getInstance()->getItem(ItemIds::SADDLE)->obtainItem();
    openDay<TrashView14>(
        {{ItemIds::DAY_AIR_PUMP}, {ConditionIds::DAY_TRASH_LOCK_SOLVED, ConditionIds::DAY_TRASH_OPENED}});
    ASSERT_TRUE(tapIn(BIN, "touch", 0.2));
    EXPECT_TRUE(shownIn(BIN, "open"));
    EXPECT_FALSE(shownIn(BIN, "item"));
}

TEST_F(TrashTest, TheCutterDraggedOntoTheBoxCutsItOpenAndGivesTheNipper) {
    openDay<TrashView14>();
    EXPECT_FALSE(shownIn(BIN, "open_cardboard"));
    ASSERT_TRUE(tapIn(BIN, "cardboard", 0.3));
    ASSERT_TRUE(onTop(BOX));
    EXPECT_FALSE(shownIn(BOX, "open"));
    EXPECT_FALSE(shownIn(BOX, "item"));
    // The cutter counts as used as soon as the drop is accepted, well before the box is drawn
    // open, so its use is what tells that the drop took.
    useOn(ItemIds::DAY_CUTTER, BOX, "touch", true, [] { return used(ItemIds::DAY_CUTTER); });
    // The scene's buttons are away while the cut plays.
    EXPECT_FALSE(buttonsShown());
    EXPECT_FALSE(shownIn(BOX, "open"));
    seconds(2.0);
    EXPECT_EQ(played(SM::CUTTER), 1) << "the cutter sounds 2 s into the cut";
    EXPECT_FALSE(shownIn(BOX, "open"));
    // Brings the wait to 3.8 s, by which time the cut has ended and its picture has faded out.
    seconds(1.8);
    EXPECT_TRUE(shownIn(BOX, "open"));
    EXPECT_EQ(opacityIn(BOX, "action"), 0);
    ASSERT_TRUE(takeable(BOX, "item"));
    ASSERT_TRUE(tapIn(BOX, "item", 0.5));
    EXPECT_TRUE(got(ItemIds::NIPPER));
    closeItemView();
    back(0.5);
    ASSERT_TRUE(onTop(BIN));
    // It was hidden before the box was entered, so the bin's picture has to follow the cut on the
    // way back.
    EXPECT_TRUE(shownIn(BIN, "open_cardboard"));
}

TEST_F(TrashTest, TheCutterSelectedAndTappedCutsOnce) {
    openDay<Cardboard14>();
    select(ItemIds::DAY_CUTTER);
    ASSERT_TRUE(tapIn(BOX, "touch", 0.1));
    EXPECT_TRUE(used(ItemIds::DAY_CUTTER));
    // The cut blocks input; a second use of the selected item would find it used up anyway.
    seconds(4.0);
    // One cutting sound: selecting and tapping runs the same single cut as dragging.
    EXPECT_EQ(played(SM::CUTTER), 1);
    EXPECT_TRUE(shownIn(BOX, "open"));
}

TEST_F(TrashTest, TheBoxRefusesTapsAndOtherItems) {
    openDay<Cardboard14>();
    ASSERT_TRUE(tapIn(BOX, "touch", 0.3));
    EXPECT_FALSE(shownIn(BOX, "open"));
    // The wrong item is offered both ways, dropped here and selected and tapped below, as each
    // could accept it on its own.
    dropItem({"the saddle on the box", ItemIds::SADDLE, true}, BOX, "touch", engine::Vec2());
    seconds(1.0);
    select(ItemIds::SADDLE);
    ASSERT_TRUE(tapIn(BOX, "touch", 0.3));
    EXPECT_FALSE(used(ItemIds::SADDLE));
    EXPECT_FALSE(shownIn(BOX, "open"));
    EXPECT_EQ(played(SM::CUTTER), 0);
}

TEST_F(TrashTest, AReopenedCutBoxShowsTheNipperUntilItIsTaken) {
    // The cutter's use alone makes the box open: no condition is given, so the box takes its state
    // from the item.
    openDay<Cardboard14>({{ItemIds::DAY_CUTTER}, {}});
    EXPECT_TRUE(shownIn(BOX, "open"));
    EXPECT_TRUE(takeable(BOX, "item"));
    ASSERT_TRUE(tapIn(BOX, "item", 0.5));
    closeItemView();
    back(0.5);
    // A new box in the same run: it is still open through the used cutter, but the nipper has been
    // taken.
    pushOver<Cardboard14>();
    EXPECT_TRUE(shownIn(BOX, "open"));
    EXPECT_FALSE(shownIn(BOX, "item"));
}

}  // namespace
}  // namespace bustest
