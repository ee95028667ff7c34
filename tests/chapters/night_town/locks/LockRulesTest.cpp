// The rules of the lock families that a solve does not show: the start states and cycles, wrong
// rows, missing prerequisites, a solved lock reopened, a new game mid-chapter, presses on
// buttons whose names or tags name nothing, two presses in one frame and a close that finds
// another layer on top.

#include "LocksFixture.h"

#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "engine/base/Log.h"

namespace locktest {
namespace {

using LockRulesTest = LocksTest;

// Takes locks by name from the chapter's table, opens them, presses their buttons and compares
// pictures, digits, sounds and recorded conditions with the rules. The bar and digit rows are
// static members of the lock classes, so they outlive a layer and carry over to its next opening;
// the piano's history belongs to the layer itself. Tests that go through several locks therefore
// call restart() before each, and pass false as the last argument of open() to come back within
// the same game. A lock is returned as a copy, so a test may clear its prerequisite without
// touching the table.
LockCase byName(const std::string& name) {
    for (const LockCase& lock : chapterLocks())
        if (lock.name == name) return lock;
    // An unknown name gives an empty LockCase instead of a failure, so a misspelt name is noticed
    // only where the caller uses the result.
    return {};
}

// The pictures of a bar that are visible, as their names joined ("" for none).
std::string pictures(engine::Node* button) {
    std::string out;
    // A missing bar gives "?", which no expected state contains, so it cannot pass for a bar with
    // no picture shown.
    if (!button) return "?";
    // Names are joined in child order, so a bar showing its first two pictures gives "12". The
    // straw2 picture hangs in a bar but is no part of its state, so it is skipped.
    for (engine::Node* child : button->getChildren())
        if (child->isVisible() && !child->getName().empty() && child->getName() != "straw2") out += child->getName();
    return out;
}

struct Cycle {
    std::string lock;
    // The pictures shown at the start and after each press.
    std::vector<std::string> shown;
};

TEST_F(LockRulesTest, EachBarStartsAtItsStartAndStepsThroughItsCycle) {
    // Each list goes on until a state repeats, so the wrap is covered too. The cycles differ:
    // WhiteBoxInput4 goes from 6 to 1 and never back to its empty start, TableRightInput1 starts
    // at 2, and CounterJuiceInput adds pictures instead of replacing them.
    const std::vector<Cycle> cycles = {
        {"TrashInput2", {"", "1", "2", "3", ""}},
        {"WoodBagInput3", {"", "1", "2", "3", ""}},
        {"WhiteBoxInput4", {"", "1", "2", "3", "4", "5", "6", "1"}},
        {"SuitcaseYellowInput1", {"", "1", "2", "3", ""}},
        {"TableRightInput1", {"2", "3", "4", "1", "2"}},
        {"CounterJuiceInput", {"", "1", "12", "123", ""}},
        {"TutorialInput", {"", "1", "2", "3", "4", ""}},
    };
    for (const Cycle& cycle : cycles) {
        SCOPED_TRACE(cycle.lock);
        // A fresh start for each lock keeps the presses of the one before out of the exact sound
        // count below.
        restart();
        open(byName(cycle.lock));
        engine::Node* bar = node(cycle.lock, "1");
        EXPECT_EQ(pictures(bar), cycle.shown[0]) << "the start state";
        for (size_t i = 1; i < cycle.shown.size(); ++i) {
            press(cycle.lock, "1");
            EXPECT_EQ(pictures(bar), cycle.shown[i]) << "after press " << i;
        }
        // The first entry is the start state, so five entries mean four presses and four sounds.
        EXPECT_EQ(played(byName(cycle.lock).pressSound), static_cast<int>(cycle.shown.size() - 1));
    }
}

TEST_F(LockRulesTest, EveryButtonOfEveryLockTakesAPlayersTap) {
    const std::vector<std::pair<std::string, int>> buttons = {
        {"TrashInput2", 3},        {"WoodBagInput3", 6},     {"WhiteBoxInput4", 3}, {"SuitcaseYellowInput1", 4},
        {"TableRightInput1", 3},   {"CounterJuiceInput", 4}, {"TutorialInput", 4},  {"GuitarCaseInput2", 4},
        {"PianoInput2", 7},        {"TuktukInput1", 3},
    };
    for (const auto& [name, count] : buttons) {
        SCOPED_TRACE(name);
        restart();
        open(byName(name));
        for (int b = 1; b <= count; ++b) {
            engine::Node* button = node(name, std::to_string(b));
            ASSERT_NE(button, nullptr) << b;
            engine::Vec2 at = engine::Driver::worldCentre(button);
            // The centre has to lie strictly inside these bounds, so a button placed on an edge
            // fails as well.
            EXPECT_TRUE(at.x > 0 && at.x < 640 && at.y > 200 && at.y < 1185) << "on the close-up's part of the screen";
            // This is a tap through the driver, not the press() helper used elsewhere, so a button
            // that cannot take a touch fails here with the driver's message.
            engine::Driver::Result result = driver.tap(pathOf(name, std::to_string(b)));
            EXPECT_TRUE(result) << b << ": " << result.message;
            seconds(0.05);
        }
        // Most locks play one sound for every press, so the count equals the number of buttons.
        // The piano plays different notes, so a single note, A_, is counted and expected once in
        // its seven taps.
        EXPECT_EQ(played(byName(name).pressSound == SoundManager::fileName::F ? SoundManager::fileName::A_
                                                                             : byName(name).pressSound),
                  name == "PianoInput2" ? 1 : count)
            << "each tap was a press";
    }
}

TEST_F(LockRulesTest, ADigitCountsUpAndTenPressesBringItBack) {
    open(byName("GuitarCaseInput2"));
    for (const char* b : {"1", "2", "3", "4"}) EXPECT_EQ(title("GuitarCaseInput2", b), "0") << "the start digits";
    for (int i = 0; i < 4; ++i) press("GuitarCaseInput2", "2");
    EXPECT_EQ(title("GuitarCaseInput2", "2"), "4");
    // Four presses brought the digit to 4; five more reach 9 and the sixth wraps to 0, ten in all,
    // which is also the expected sound count.
    for (int i = 0; i < 6; ++i) press("GuitarCaseInput2", "2");
    EXPECT_EQ(title("GuitarCaseInput2", "2"), "0") << "9 goes to 0";
    EXPECT_EQ(GuitarCaseInput2::currentPasswords, (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(played(SoundManager::fileName::VANITY_BTN), 10);
}

TEST_F(LockRulesTest, AWrongRowDoesNothingAndStaysForTheNextVisit) {
    open(byName("GuitarCaseInput2"));
    press("GuitarCaseInput2", "1");
    press("GuitarCaseInput2", "4");
    seconds(1.0);
    EXPECT_FALSE(complete(ConditionIds::LOBBY_GUITAR_CASE_LOCK_SOLVED));
    EXPECT_EQ(played(SoundManager::fileName::CORRECT), 0);
    ASSERT_TRUE(driver.tap(engine::Driver::pathOf(game->backButton)));
    seconds(1.0);
    // Nothing is pressed after this reopening, so the two digits of 1 can only come from the
    // static row left by the first visit.
    open(byName("GuitarCaseInput2"), 0, false);
    EXPECT_EQ(title("GuitarCaseInput2", "1"), "1") << "the digits outlive the layer";
    EXPECT_EQ(title("GuitarCaseInput2", "4"), "1");
}

// The answer set while the prerequisite fails: nothing fires, the way out stays open and the
// row stays; once the prerequisite holds, reopening solves 0.3 s after the lock is pushed.
TEST_F(LockRulesTest, TheAnswerWithoutItsPrerequisiteWaitsForIt) {
    struct Case {
        std::string lock;
        // Kept as a function because it must run in the middle of the test, after the answer was
        // entered and the lock left, and not when the table is built.
        std::function<void()> fulfil;
    };
    const std::vector<Case> cases = {
        {"TrashInput2", [] { ProgressManager::getInstance()->complateCondition(ConditionIds::COW_GONE); }},
        {"SuitcaseYellowInput1",
         [] {
             ProgressManager::getInstance()->complateCondition(ConditionIds::COUNTER_JUICE_SOLVED);
             ProgressManager::getInstance()->complateCondition(ConditionIds::WAITER_CALLED);
         }},
        {"CounterJuiceInput", [] { ProgressManager::getInstance()->complateCondition(ConditionIds::TARGET_HIT); }},
        {"GuitarCaseInput2", [] { ItemManager::getInstance()->getItem(ItemIds::CORKSCREW)->use(); }},
        {"TutorialInput", [] { TutorialSentence::count = TutorialInput::SOLVE_STEP; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lock);
        restart();
        LockCase lock = byName(c.lock);
        // This lock needs two conditions. Setting one of them beforehand shows that half of the
        // prerequisite is not enough; fulfil() then adds the other.
        if (c.lock == "SuitcaseYellowInput1")
            ProgressManager::getInstance()->complateCondition(ConditionIds::COUNTER_JUICE_SOLVED);
        // Cleared on the local copy, so that open() has no prerequisite to fulfil and the right
        // answer meets a missing one.
        lock.prerequisite = {};
        open(lock);
        enter(lock, lock.answer);
        seconds(1.0);
        EXPECT_FALSE(complete(lock.condition));
        EXPECT_TRUE(game->backButton->isTouchEnabled());
        ASSERT_TRUE(driver.tap(engine::Driver::pathOf(game->backButton)));
        seconds(1.0);
        c.fulfil();
        // There is no enter() after this: the row kept from the first visit must be enough for the
        // lock to solve itself.
        open(lock, 0, false);
        seconds(0.25);
        EXPECT_TRUE(complete(lock.condition)) << "0.3 s after the push, without a press";
    }
}

TEST_F(LockRulesTest, TheTuktukForgetsItsPressesWhenLeft) {
    LockCase tuktuk = byName("TuktukInput1");
    tuktuk.prerequisite = {};
    open(tuktuk, 2);
    enter(tuktuk, tuktuk.answer);
    seconds(0.5);
    EXPECT_FALSE(complete(ConditionIds::TUKTUK_LOCK_SOLVED)) << "the balloons are not popped";
    ASSERT_TRUE(driver.tap(engine::Driver::pathOf(game->backButton)));
    seconds(1.0);
    ProgressManager::getInstance()->complateCondition(ConditionIds::BALLOONS_POPPED);
    open(tuktuk, 0, false);
    // A full second is well past the 0.3 s in which the locks of the test above solve themselves
    // on reopening, so kept presses would have shown by now.
    seconds(1.0);
    EXPECT_FALSE(complete(ConditionIds::TUKTUK_LOCK_SOLVED)) << "the run must be pressed again";
    enter(tuktuk, tuktuk.answer);
    // A tenth of a second is enough here, so the solve follows from the last press and not from a
    // later check.
    seconds(0.1);
    EXPECT_TRUE(complete(ConditionIds::TUKTUK_LOCK_SOLVED));
}

TEST_F(LockRulesTest, ASolvedLockReopenedShowsItsStartAndIgnoresPresses) {
    for (const char* name : {"TrashInput2", "GuitarCaseInput2", "WhiteBoxInput4"}) {
        SCOPED_TRACE(name);
        restart();
        LockCase lock = byName(name);
        open(lock);
        enter(lock, lock.answer);
        // Leaves time for the solve to run to its end before the lock is opened again.
        seconds(4.0);
        ASSERT_TRUE(complete(lock.condition));
        open(lock, 0, false);
        // The digit lock shows its state as a title and the bar locks as pictures, so the start
        // reads "0" for the one and "" for the others.
        std::string before = lock.name == "GuitarCaseInput2" ? title(name, "1") : pictures(node(name, "1"));
        EXPECT_EQ(before, lock.name == "GuitarCaseInput2" ? "0" : "") << "back at the start";
        press(name, "1");
        std::string after = lock.name == "GuitarCaseInput2" ? title(name, "1") : pictures(node(name, "1"));
        EXPECT_EQ(after, before) << "presses change nothing";
        // Zero is expected although enter() pressed the same buttons earlier, so the count has to
        // begin at the second open().
        EXPECT_EQ(played(lock.pressSound), 0);
        seconds(1.0);
        EXPECT_EQ(played(SoundManager::fileName::CORRECT), 0) << "the solve never runs again";
    }
}

TEST_F(LockRulesTest, TheSolvedJuiceLockReopensWithTheAnswerAndBothStraws) {
    LockCase juice = byName("CounterJuiceInput");
    ItemManager::getInstance()->getItem(ItemIds::RIFLE_WITH_SCOPE)->obtainItem();
    open(juice);
    enter(juice, juice.answer);
    seconds(3.0);
    ASSERT_TRUE(driver.tap(engine::Driver::pathOf(game->backButton)));
    seconds(1.0);
    // With the list back at its default, a lock drawn from it would show "" on the first bar;
    // "123" can only come from the answer.
    CounterJuiceInput::currentBarList = CounterJuiceInput::DEFAULT_BAR_LIST;  // as after a new game
    open(juice, 0, false);
    EXPECT_EQ(pictures(node("CounterJuiceInput", "1")), "123") << "the answer, not the current list";
    EXPECT_EQ(node("CounterJuiceInput", "straw")->getOpacity(), 255);
    // The second straw is a child of bar 4, which is why pictures() leaves that name out.
    EXPECT_EQ(node("CounterJuiceInput", "4/straw2")->getOpacity(), 255);
}

TEST_F(LockRulesTest, ANewGameResetsOnlyTheJuiceLocksBars) {
    game = play({});
    seconds(2.0);
    for (const char* name : {"TrashInput2", "CounterJuiceInput", "TableRightInput1", "GuitarCaseInput2"}) {
        // Passing false keeps the same game for all four locks, so their changed rows exist side
        // by side when the reset comes.
        open(byName(name), 0, false);
        press(name, "2");
        ASSERT_TRUE(driver.tap(engine::Driver::pathOf(game->backButton)));
        seconds(1.0);
    }
    // What the title's and the menu's new game run.
    ProgressManager::getInstance()->resetAllData();
    EXPECT_EQ(CounterJuiceInput::currentBarList, CounterJuiceInput::DEFAULT_BAR_LIST);
    // One press on button 2 moved the middle or second entry by one step, 0 to 1 or 2 to 3, and
    // these three rows must still show it after the reset.
    EXPECT_EQ(TrashInput2::currentBarList, (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(TableRightInput1::currentBarList, (std::vector<int>{2, 3, 2}));
    EXPECT_EQ(GuitarCaseInput2::currentPasswords, (std::vector<int>{0, 1, 0, 0}));
}

// A button whose name (bars) or tag (digits, keys) names no entry: logged and ignored.
TEST_F(LockRulesTest, APressOnAButtonThatNamesNoEntryIsLoggedAndIgnored) {
    open(byName("TrashInput2"));
    // Bars are found by name, so a name beyond the three bars matches no entry of the row.
    node("TrashInput2", "3")->setName("9");
    // The mark is taken just before the press, so a line logged while the lock opened cannot
    // satisfy the search.
    size_t mark = engine::Driver::logMark();
    press("TrashInput2", "9");
    EXPECT_EQ(TrashInput2::currentBarList, TrashInput2::DEFAULT_BAR_LIST);
    EXPECT_EQ(pictures(node("TrashInput2", "9")), "");
    EXPECT_EQ(played(SoundManager::fileName::VANITY_BTN), 0);
    bool logged = false;
    for (const auto& line : engine::Driver::logSince(mark)) logged = logged || line.find("TrashInput2: a press on \"9\"") != std::string::npos;
    EXPECT_TRUE(logged);

    restart();
    open(byName("GuitarCaseInput2"));
    // Digits are found by tag, so the name stays "2" for press() to find the button while the tag
    // points past the four digits.
    node("GuitarCaseInput2", "2")->setTag(7);
    press("GuitarCaseInput2", "2");
    EXPECT_EQ(GuitarCaseInput2::currentPasswords, GuitarCaseInput2::DEFAULT_PASSWORDS);
    EXPECT_EQ(title("GuitarCaseInput2", "2"), "0");
    EXPECT_TRUE(engine::Log::contains("GuitarCaseInput2: a press on \"2\" (tag 7)"));

    restart();
    auto* piano = dynamic_cast<PianoInput2*>(open(byName("PianoInput2")));
    ASSERT_NE(piano, nullptr);
    // A piano key uses both: its number enters the history and its name chooses the note. Renaming
    // it alone therefore keeps the 3 in the history but silences the key.
    node("PianoInput2", "3")->setName("x");
    press("PianoInput2", "x");
    EXPECT_EQ(piano->history.back(), 3) << "the key counts by its number";
    EXPECT_EQ(played(SoundManager::fileName::A), 0) << "a key named outside 1 to 7 plays no note";
}

TEST_F(LockRulesTest, TheTutorialLockAtItsSecondStepClearsAnAnswerSetEarlier) {
    TutorialInput::currentBarList = TutorialInput::CORRECT_BAR_LIST;
    // Opening at COACH_STEP puts the row back to its default and moves the count on to SOLVE_STEP,
    // so both are checked after the open.
    TutorialSentence::count = TutorialInput::COACH_STEP;
    open(byName("TutorialInput"));
    EXPECT_EQ(TutorialInput::currentBarList, TutorialInput::DEFAULT_BAR_LIST);
    EXPECT_EQ(pictures(node("TutorialInput", "1")), "");
    EXPECT_EQ(TutorialSentence::count, TutorialInput::SOLVE_STEP) << "the coach mark is up";
    EXPECT_NE(engine::Driver::findByName("TutorialSentence"), nullptr);

    restart();
    TutorialInput::currentBarList = TutorialInput::CORRECT_BAR_LIST;
    // At step 1 the opening leaves the row alone, so the right answer is in place for a full
    // second and still must not solve the lock.
    TutorialSentence::count = 1;
    open(byName("TutorialInput"));
    seconds(1.0);
    EXPECT_EQ(TutorialInput::currentBarList, TutorialInput::CORRECT_BAR_LIST) << "no coach mark before step 2";
    EXPECT_FALSE(complete(ConditionIds::TUTORIAL_BOX_LOCK_SOLVED)) << "not solvable before step 3";
}

TEST_F(LockRulesTest, TwoTouchesOnAKeyInOneFrameCountOnce) {
    auto* piano = dynamic_cast<PianoInput2*>(open(byName("PianoInput2")));
    ASSERT_NE(piano, nullptr);
    engine::Vec2 key = engine::Driver::worldCentre(node("PianoInput2", "4"));
    // Both taps go to the same point with no time between them, so the second arrives before the
    // key can be seen as switched off.
    driver.tap(key);
    driver.tap(key);
    seconds(0.1);
    // The history always holds seven entries: a new key enters at the end and the oldest drops
    // out. A single 4 after six zeros means that one touch counted.
    EXPECT_EQ(piano->history, (std::vector<int>{0, 0, 0, 0, 0, 0, 4}));
    EXPECT_EQ(played(SoundManager::fileName::B), 1);
    EXPECT_FALSE(driver.tap(pathOf("PianoInput2", "4"))) << "off while it flashes";
    // Together with the 0.1 s above this makes 0.25 s since the touch, by which time the flash is
    // over and the key takes presses again.
    seconds(0.15);
    press("PianoInput2", "4");
    EXPECT_EQ(piano->history, (std::vector<int>{0, 0, 0, 0, 0, 4, 4})) << "on again after its flash";
}

TEST_F(LockRulesTest, TwoLastPressesInOneFrameSolveOnce) {
    LockCase guitar = byName("GuitarCaseInput2");
    open(guitar);
    // Every digit but the last press of buttons 3 and 4, then those two in one frame.
    std::vector<std::string> presses = guitar.answer;
    // The answer must end with a press of button 4 and contain a 3, as one press of each is held
    // back for the shared frame.
    presses.erase(presses.end() - 1);
    auto three = std::find(presses.rbegin(), presses.rend(), "3");
    // A reverse iterator's base() points one past its element, so it is advanced first. In 1, 3, 3
    // the search stops at the last 3, and next().base() gives exactly that 3 to erase.
    presses.erase(std::next(three).base());
    enter(guitar, presses);
    driver.tap(engine::Driver::worldCentre(node("GuitarCaseInput2", "3")));
    driver.tap(engine::Driver::worldCentre(node("GuitarCaseInput2", "4")));
    EXPECT_EQ(GuitarCaseInput2::currentPasswords, GuitarCaseInput2::CORRECT_PASSWORDS);
    // Long enough for a second solve, had one been started, to be heard; the CORRECT count of 1
    // rules it out.
    seconds(4.0);
    EXPECT_TRUE(complete(ConditionIds::LOBBY_GUITAR_CASE_LOCK_SOLVED));
    EXPECT_EQ(played(SoundManager::fileName::CORRECT), 1);
}

TEST_F(LockRulesTest, ATimedCloseLeavesALayerPushedOverTheLockAlone) {
    for (const char* name : {"TrashInput2", "PianoInput2", "TuktukInput1", "TableRightInput1"}) {
        SCOPED_TRACE(name);
        restart();
        LockCase lock = byName(name);
        open(lock, 2);
        enter(lock, lock.answer);
        seconds(0.1);
        ASSERT_TRUE(complete(lock.condition));
        // The cover is pushed after the solve is recorded but before the lock's timed close, the
        // only span in which the close can meet another layer.
        auto* over = playtest::RecordingLayer::create();
        game->addObjectLayer(over);
        size_t stacked = depth();
        seconds(4.0);
        // An unchanged depth shows that neither layer was popped, and the next check that the
        // cover is still the one on top.
        EXPECT_EQ(depth(), stacked) << "nothing popped under another layer";
        EXPECT_EQ(game->getCurrentObjectLayer(), over);
    }
}

}  // namespace
}  // namespace locktest
