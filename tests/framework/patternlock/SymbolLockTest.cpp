// The symbol-pattern lock family on a lock of its own: the buttons' rows, the solve through the
// shared path, the entries that do not open it, leaving and re-entering, and presses that land in
// one frame.

#include "PatternLockFixture.h"
#include "data/ConditionIds.h"

namespace patterntest {
namespace {

// Drives a three-button lock with real taps and checks its titles, its entry, the sounds and the
// stack of layers. The entry is the static PatternProbe::currentPassword, which outlives the
// layer, so a test can set it before open() and find it again after leaving. An entry equal to the
// answer, with the prerequisite met, solves after 0.3 s without a press, and the lock pops 1 s
// later. The timings below sample either side of those two moments.
TEST_F(PatternLockTest, TheButtonsShowTheCurrentSymbolsWithTheirPlacesAsTags) {
    // Differs from the defaults B, A, F on all three buttons, so titles taken from the defaults
    // would fail. The expected tags are the row indices 4, 2 and 0.
    PatternProbe::currentPassword = {"E", "C", "A"};
    open();
    for (int i = 0; i < 3; ++i) {
        std::string name = std::to_string(i + 1);
        const std::string& symbol = PatternProbe::currentPassword[static_cast<size_t>(i)];
        EXPECT_EQ(title(name), symbol);
        ASSERT_NE(button(name), nullptr);
        EXPECT_EQ(PatternProbe::ROW.at(static_cast<size_t>(button(name)->getTag())), symbol) << "tag of " << name;
    }
}

TEST_F(PatternLockTest, SixPressesBringAButtonRoundToItsSymbolThroughEveryOther) {
    PatternProbe* lock = open();
    std::vector<std::string> seen;
    for (int n = 0; n < 6; ++n) {
        // Button 3 starts on F, the end of the row, so the first press already tests the wrap.
        press("3");
        seen.push_back(title("3"));
        EXPECT_EQ(PatternProbe::currentPassword[2], title("3")) << "the entry follows the title";
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"A", "B", "C", "D", "E", "F"})) << "F wraps to A";
    EXPECT_EQ(title("3"), "F");
    EXPECT_EQ(lock->buttons.size(), 3u);
    EXPECT_EQ(played(SoundManager::fileName::VANITY_BTN), 6);
    EXPECT_EQ(title("1"), "B") << "the other buttons keep theirs";
}

TEST_F(PatternLockTest, TheRightPatternSolvesOnceThroughTheSharedPath) {
    open();
    size_t before = depth();
    int loads = holder->loads;
    std::vector<std::string> run = presses(PatternProbe::DEFAULT_PASSWORDS, PatternProbe::CORRECT_PASSWORDS);
    // The run is button 3 once (F to A), button 2 five times (A to F) and button 1 twice (B to D).
    // The last press is kept apart and given a single frame, so the checks after it fall inside
    // the 0.3 s wait.
    enter({run.begin(), run.end() - 1}, 0.1);
    press(run.back(), 1.0 / 60.0);
    EXPECT_EQ(PatternProbe::currentPassword, PatternProbe::CORRECT_PASSWORDS);
    EXPECT_FALSE(game->backButton->isTouchEnabled()) << "the way out is shut while the answer stands";
    EXPECT_FALSE(driver.tap(pathOf("1"))) << "the scene's block takes the next press";
    seconds(0.25);
    EXPECT_FALSE(solved()) << "not before 0.3 s without a press";
    seconds(0.1);
    EXPECT_TRUE(solved());
    EXPECT_EQ(played(SoundManager::fileName::CORRECT), 1);
    EXPECT_EQ(PatternProbe::currentPassword, PatternProbe::DEFAULT_PASSWORDS) << "back to the start";
    EXPECT_TRUE(game->backButton->isTouchEnabled());
    // About 1.17 s after the last press, while the pop is due at about 1.3 s; the next 0.3 s
    // passes it.
    seconds(0.8);
    EXPECT_EQ(depth(), before) << "it waits 1 s before it pops";
    seconds(0.3);
    EXPECT_EQ(depth(), before - 1) << "only the lock popped";
    EXPECT_EQ(holder->loads, loads + 1) << "the holder is drawn again once";
    seconds(3.0);
    EXPECT_EQ(played(SoundManager::fileName::CORRECT), 1);
    EXPECT_EQ(depth(), before - 1);
}

TEST_F(PatternLockTest, EntriesThatAreNotTheAnswerLeaveItOpen) {
    struct Case {
        const char* name;
        std::vector<std::string> entry;
        bool prerequisite;
    };
    const auto& answer = PatternProbe::CORRECT_PASSWORDS;
    for (const Case& c : {
             Case{"no press at all", PatternProbe::DEFAULT_PASSWORDS, true},
             Case{"the first button one short", {"C", "F", "A"}, true},
             Case{"the last button one past", {"D", "F", "B"}, true},
             Case{"the answer's symbols on the wrong buttons", {"A", "D", "F"}, true},
             Case{"the answer without the prerequisite", answer, false},
         }) {
        SCOPED_TRACE(c.name);
        // open() makes the play scene and sets the prerequisite only when game is null, so without
        // this the last case would keep the earlier prerequisite. The presses are counted from the
        // defaults, where the lock must stand when a case begins.
        fresh();
        open(c.prerequisite);
        size_t before = depth();
        enter(presses(PatternProbe::DEFAULT_PASSWORDS, c.entry), 0.05);
        seconds(1.0);
        EXPECT_FALSE(solved());
        EXPECT_EQ(played(SoundManager::fileName::CORRECT), 0);
        EXPECT_TRUE(game->backButton->isTouchEnabled()) << "the way out stays open";
        EXPECT_EQ(depth(), before);
        EXPECT_EQ(PatternProbe::currentPassword, c.entry) << "the entry stays as set";
        std::string before1 = title("1");
        press("1");
        EXPECT_NE(title("1"), before1) << "presses keep working";
    }
}

TEST_F(PatternLockTest, APressInTheFrameOfTheAnswerCancelsItAndTheWaitStartsAgainFromTheLast) {
    open();
    std::vector<std::string> run = presses(PatternProbe::DEFAULT_PASSWORDS, PatternProbe::CORRECT_PASSWORDS);
    enter({run.begin(), run.end() - 1}, 0.1);
    // The press that sets the answer and one more before the frame's test: a wrong symbol.
    ASSERT_TRUE(driver.tap(pathOf(run.back())));
    // No time runs between the two taps, so button 1 goes from C through the answer D to E before
    // the frame's test sees it.
    ASSERT_TRUE(driver.tap(pathOf("1")));
    seconds(1.0);
    EXPECT_FALSE(solved());
    EXPECT_TRUE(game->backButton->isTouchEnabled());
    // Five more presses bring button 1 round to its answer; the wait counts from the last.
    for (int n = 0; n < 4; ++n) press("1", 0.5);
    // The four presses went F, A, B, C, each followed by more than the 0.3 s wait. Only the fifth
    // reaches D.
    EXPECT_FALSE(solved());
    press("1", 0.25);
    EXPECT_FALSE(solved());
    seconds(0.1);
    EXPECT_TRUE(solved());
}

TEST_F(PatternLockTest, LeavingKeepsTheSymbolsAndReopeningShowsThemAgain) {
    open();
    enter({"1", "2", "2"});
    // A copy, so the comparison after reopening is against the symbols as they were left.
    std::vector<std::string> set = PatternProbe::currentPassword;
    EXPECT_EQ(set, (std::vector<std::string>{"C", "C", "F"}));
    back(0.5);
    EXPECT_FALSE(onTop());
    open();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(title(std::to_string(i + 1)), set[static_cast<size_t>(i)]);
    press("1");
    EXPECT_EQ(title("1"), "D") << "steps on from the shown symbol: its tag matched";
}

TEST_F(PatternLockTest, TheAnswerSetBeforeThePrerequisiteSolvesOnTheNextOpeningWithoutAPress) {
    open(false);
    enter(presses(PatternProbe::DEFAULT_PASSWORDS, PatternProbe::CORRECT_PASSWORDS), 0.05);
    seconds(0.5);
    EXPECT_FALSE(solved());
    back(0.5);
    // Set by hand because game already exists, and open() then skips its own prerequisite step.
    ProgressManager::getInstance()->complateCondition(ConditionIds::DAY_BUS_LEFT);
    open();
    // With the 0.1 s inside open() this makes 0.35 s, just over the wait.
    seconds(0.25);
    EXPECT_TRUE(solved()) << "0.3 s after it opened";
    EXPECT_EQ(played(SoundManager::fileName::VANITY_BTN), 0);
}

TEST_F(PatternLockTest, ASolvedLockTakesNoPresses) {
    ProgressManager::getInstance()->complateCondition(ConditionIds::BIKE_BOX_LOCK_SOLVED);
    open();
    // press() expects the tap to be delivered, so the button still takes touches; it is the lock
    // that ignores them.
    press("1");
    EXPECT_EQ(title("1"), "B");
    EXPECT_EQ(PatternProbe::currentPassword, PatternProbe::DEFAULT_PASSWORDS);
    EXPECT_EQ(played(SoundManager::fileName::VANITY_BTN), 0);
    seconds(1.0);
    EXPECT_TRUE(onTop()) << "nothing fires";
    EXPECT_EQ(played(SoundManager::fileName::CORRECT), 0);
}

TEST_F(PatternLockTest, PressesInOneFrameEachCountAndTheSolveRunsOnce) {
    open();
    size_t before = depth();
    int loads = holder->loads;
    // All but the last two presses of button 2, then those two in one frame.
    std::vector<std::string> run = presses(PatternProbe::DEFAULT_PASSWORDS, PatternProbe::CORRECT_PASSWORDS);
    // Each erase drops one of the five presses of button 2. The remaining three leave it on D, and
    // the two taps in one frame take it through E to F.
    run.erase(std::find(run.begin(), run.end(), "2"));
    run.erase(std::find(run.begin(), run.end(), "2"));
    enter(run, 0.05);
    engine::AudioEngine::getInstance().clearPlayed();
    ASSERT_TRUE(driver.tap(pathOf("2")));
    ASSERT_TRUE(driver.tap(pathOf("2")));
    EXPECT_EQ(played(SoundManager::fileName::VANITY_BTN), 2);
    EXPECT_EQ(title("2"), "F");
    seconds(2.0);
    EXPECT_TRUE(solved());
    EXPECT_EQ(played(SoundManager::fileName::CORRECT), 1);
    EXPECT_EQ(depth(), before - 1) << "one pop, the holder stays";
    EXPECT_EQ(holder->loads, loads + 1);
}

TEST_F(PatternLockTest, ALockWhoseListsDisagreeIsNotBuilt) {
    PatternProbe::currentPassword = {"A", "B"};
    // Calls play() directly, since open() expects the lock to be created.
    game = play();
    size_t mark = engine::Driver::logMark();
    EXPECT_EQ(PatternProbe::create(), nullptr);
    bool logged = false;
    for (const std::string& line : engine::Driver::logSince(mark))
        logged = logged || line.find("PatternProbe: its symbol table and lists do not agree") != std::string::npos;
    EXPECT_TRUE(logged);
}

}  // namespace
}  // namespace patterntest
