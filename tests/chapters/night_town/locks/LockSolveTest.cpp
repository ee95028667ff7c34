// Every lock of the night town solved through its own buttons: the answer entered, the 0.3 s
// wait with the back button off, the success sound once, the condition and the lock's own end.

#include "LocksFixture.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"

namespace locktest {
namespace {

using LockSolveTest = LocksTest;

// Runs each row of chapterLocks() through the same timeline, with restart() clearing the way
// between rows. The last press is kept apart from the others so that the states just before and
// just after the 0.3 s wait can both be checked.
TEST_F(LockSolveTest, EachLockSolvesFromItsAnswerEnteredThroughItsButtons) {
    for (const LockCase& lock : chapterLocks()) {
        SCOPED_TRACE(lock.name);
        restart();
        // The tutorial's step counter is set after restart() and before open() creates the lock,
        // so the lock is built with the solving step already reached.
        if (lock.name == "TutorialInput") TutorialSentence::count = TutorialInput::SOLVE_STEP;
        int holders = lock.holders < 0 ? 1 : lock.holders;
        open(lock, holders);
        // Taken with the lock already on top, so an unchanged depth later means that the lock, or
        // one layer in its place, is still there.
        size_t before = depth();
        // Stops one short of the end: an answer of 5 presses enters 4 here. The 0.25 s gap stays
        // under the 0.3 s wait.
        for (size_t i = 0; i + 1 < lock.answer.size(); ++i) press(lock.name, lock.answer[i], 0.25);
        EXPECT_GE(played(lock.pressSound), 1) << "the press sound";
        // Uses the default wait of one frame, about 0.017 s, so the next two checks fall well
        // inside the 0.3 s.
        press(lock.name, lock.answer.back());
        EXPECT_FALSE(complete(lock.condition)) << "not before 0.3 s without a press";
        EXPECT_FALSE(game->backButton->isTouchEnabled()) << "the back button is off while the answer stands";
        seconds(0.35);
        EXPECT_TRUE(complete(lock.condition));
        EXPECT_EQ(played(SoundManager::fileName::CORRECT), 1);
        EXPECT_TRUE(game->backButton->isTouchEnabled());
        seconds(0.5);
        EXPECT_EQ(depth(), before) << "still on the stack before its end";
        seconds(3.0);
        // There are three endings: the juice lock stays, the right table swaps itself for the
        // counter at the same depth, and the others shorten the stack by their holders value, 1 or
        // 2.
        if (lock.holders < 0) {
            EXPECT_EQ(depth(), before) << "the juice lock stays";
        } else if (lock.name == "TableRightInput1") {
            EXPECT_EQ(depth(), before) << "the counter took the lock's place";
            EXPECT_NE(dynamic_cast<Counter1*>(game->getCurrentObjectLayer()), nullptr);
        } else {
            EXPECT_EQ(depth(), before - static_cast<size_t>(lock.holders)) << "popped with its holders";
        }
        EXPECT_EQ(played(SoundManager::fileName::CORRECT), 1) << "the solve ran once";
    }
}

TEST_F(LockSolveTest, EachSolveSetsTheEntryBackToItsStartExceptTheJuiceLock) {
    // Locks are picked by position here and in the tests below, so a row inserted into or moved
    // within chapterLocks() shifts these indexes.
    LockCase trash = chapterLocks()[0];
    open(trash);
    enter(trash, trash.answer);
    seconds(0.4);
    EXPECT_EQ(TrashInput2::currentBarList, TrashInput2::DEFAULT_BAR_LIST);

    restart();
    LockCase guitar = chapterLocks()[7];
    open(guitar);
    enter(guitar, guitar.answer);
    // enter() ends 0.25 s after the last press, before the solve at 0.3 s, so the full answer is
    // still readable; 0.4 s later it has been reset.
    EXPECT_EQ(GuitarCaseInput2::currentPasswords, GuitarCaseInput2::CORRECT_PASSWORDS);
    seconds(0.4);
    EXPECT_EQ(GuitarCaseInput2::currentPasswords, GuitarCaseInput2::DEFAULT_PASSWORDS);

    restart();
    LockCase juice = chapterLocks()[5];
    ItemManager::getInstance()->getItem(ItemIds::RIFLE_WITH_SCOPE)->obtainItem();
    open(juice);
    enter(juice, juice.answer);
    seconds(0.4);
    EXPECT_EQ(CounterJuiceInput::currentBarList, CounterJuiceInput::CORRECT_BAR_LIST) << "keeps the answer";
    EXPECT_TRUE(ProgressManager::isUsed(ItemIds::RIFLE_WITH_SCOPE)) << "the rifle is used up";
    auto* straw = node("CounterJuiceInput", "straw");
    ASSERT_NE(straw, nullptr);
    // About 0.65 s have passed since the last press, so roughly 0.35 s since the solve, which is
    // still short of the straws' 1 s delay.
    EXPECT_EQ(straw->getOpacity(), 0) << "the straws wait 1 s";
    seconds(2.2);
    EXPECT_EQ(straw->getOpacity(), 255);
    EXPECT_EQ(node("CounterJuiceInput", "4/straw2")->getOpacity(), 255);
}

TEST_F(LockSolveTest, TheSecondAnswerOfTheRightTableOpensItToo) {
    LockCase table = chapterLocks()[4];
    open(table);
    // The arguments 4 and 1 describe a bar that goes from picture 4 back to 1: from 3 to 1 takes
    // two presses, 3 to 4 and 4 to 1.
    enter(table, barPresses(TableRightInput1::DEFAULT_BAR_LIST, TableRightInput1::CORRECT_BAR_LIST2, 4, 1));
    seconds(0.4);
    EXPECT_TRUE(complete(ConditionIds::RIGHT_TABLE_LOCK_SOLVED));
}

TEST_F(LockSolveTest, TheTuktukDrivesOffInsideTheFadeWithItsSound) {
    LockCase tuktuk = chapterLocks()[9];
    open(tuktuk, 2);
    size_t before = depth();
    enter(tuktuk, tuktuk.answer);
    seconds(0.1);
    // With enter()'s last 0.25 s and the 0.1 s above, this stands about 2.65 s after the last
    // press. The 0.3 s step further down moves to 2.95 s, so the sound and both pops must fall
    // between the two.
    seconds(1.0 + 1.3);
    EXPECT_EQ(played(SoundManager::fileName::BIKE), 0) << "not before the screen is black";
    EXPECT_EQ(depth(), before);
    seconds(0.3);
    EXPECT_EQ(played(SoundManager::fileName::BIKE), 1);
    EXPECT_EQ(depth(), before - 2);
}

TEST_F(LockSolveTest, OnlyTheLastPressesCountInASequenceLock) {
    LockCase piano = chapterLocks()[8];
    open(piano);
    // These keys go in ahead of the complete answer, so the lock sees more presses than the answer
    // has and must judge by the latest ones.
    std::vector<std::string> presses = {"7", "7", "2"};
    for (const auto& p : piano.answer) presses.push_back(p);
    enter(piano, presses);
    seconds(0.4);
    EXPECT_TRUE(complete(ConditionIds::PIANO_LOCK_SOLVED)) << "wrong presses before the run do not matter";
}

TEST_F(LockSolveTest, WhileTheAnswerStandsTheLockCanBeNeitherChangedNorLeft) {
    LockCase piano = chapterLocks()[8];
    open(piano);
    size_t before = depth();
    // The braces build a vector from an iterator range that leaves out the last key, which is then
    // pressed separately with a shorter wait.
    enter(piano, {piano.answer.begin(), piano.answer.end() - 1});
    // Leaves 0.2 s of the wait, the window in which the taps below must have no effect.
    press("PianoInput2", piano.answer.back(), 0.1);
    EXPECT_FALSE(driver.tap(pathOf("PianoInput2", "1"))) << "the scene's touch block covers the keys";
    tapNode(node("PianoInput2", "1"));
    tapNode(game->backButton);
    EXPECT_EQ(depth(), before) << "the back button takes no touches";
    seconds(0.3);
    EXPECT_TRUE(complete(ConditionIds::PIANO_LOCK_SOLVED)) << "the tap in between changed nothing";
}

TEST_F(LockSolveTest, APressThatBreaksTheAnswerKeepsTheLockOpen) {
    LockCase wood = chapterLocks()[1];
    open(wood);
    // The first bar one step past its answer, the rest right.
    std::vector<std::string> presses = wood.answer;
    // One extra step on bar 1 is enough to spoil the row, because the bars only move forward.
    presses.insert(presses.begin(), "1");
    enter(wood, presses);
    seconds(1.0);
    EXPECT_FALSE(complete(ConditionIds::WOOD_BAG_LOCK_SOLVED));
    EXPECT_TRUE(game->backButton->isTouchEnabled()) << "a wrong row leaves the way out open";
    // Three more presses bring the first bar round to its answer.
    press("WoodBagInput3", "1", 0.1);
    // The bar runs through the four pictures 0 to 3, so the extra press and these three make one
    // full turn.
    press("WoodBagInput3", "1", 0.1);
    press("WoodBagInput3", "1", 0.2);
    // Only 0.2 s have passed since the right row was completed; the next 0.15 s bring it to 0.35
    // s, past the 0.3 s wait.
    EXPECT_FALSE(complete(ConditionIds::WOOD_BAG_LOCK_SOLVED));
    seconds(0.15);
    EXPECT_TRUE(complete(ConditionIds::WOOD_BAG_LOCK_SOLVED));
}

}  // namespace
}  // namespace locktest
