// The yellow suitcase and its three-key lock played through the driver: the lock takes the last
// five presses once the ice-cone lock of view 22 is solved, pops itself 1 s after the solve, and
// the suitcase records its opening at once and opens 1 s later around the knife.

#include "TownFixture.h"
#include "chapters/evening_town/SuitcaseYellow21.h"
#include "chapters/evening_town/SuitcaseYellowInput21.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"

namespace eveningtown {
namespace {

using SM = SoundManager::fileName;
// Plays the suitcase layer and the lock layer above it, telling them apart by these two names, and
// follows the solve through conditions, sounds and the layer on top. openLock() brings a run to
// the open lock with the sound counts at zero, with or without the ice-cone condition. From the
// last press the chain is: 0.3 s to the solve, 1 s more until the lock pops and the suitcase
// redraws, and 1 s more until it opens. The waits in the tests are chosen to fall between these
// moments.
constexpr const char* CASE = "SuitcaseYellow21";
constexpr const char* LOCK = "SuitcaseYellowInput21";

class SuitcaseTest : public TownTest {
protected:
    // The suitcase reached through the room's spot, its lock opened with a tap.
    void openLock(bool iceCone = true) {
        playtest::Progress progress;
        if (iceCone) progress.completed.push_back(ConditionIds::ICE_CONES_SOLVED);
        startEvening(progress);
        ASSERT_TRUE(tapWall(FRONT, "suitcase", 0.2));
        ASSERT_TRUE(onTop(CASE));
        ASSERT_TRUE(tapIn(CASE, "touch", 0.2));
        ASSERT_TRUE(onTop(LOCK));
        // Cleared last, so that the counts in the tests hold only what is played after the lock
        // has opened.
        engine::AudioEngine::getInstance().clearPlayed();
    }
};

TEST_F(SuitcaseTest, TheAnswerOpensTheSuitcaseAndTheKnifeIsTaken) {
    openLock();
    pressKeys(LOCK, SuitcaseYellowInput21::CORRECT_ARRAY);
    EXPECT_EQ(played(SM::VANITY_BTN), 5);
    EXPECT_FALSE(complete(ConditionIds::EVENING_YELLOW_SUITCASE_LOCK_SOLVED)) << "the 0.3 s wait";
    seconds(0.4);
    EXPECT_TRUE(complete(ConditionIds::EVENING_YELLOW_SUITCASE_LOCK_SOLVED));
    EXPECT_EQ(played(SM::CORRECT), 1);
    EXPECT_EQ(saved("Condition.csv", ConditionIds::EVENING_YELLOW_SUITCASE_LOCK_SOLVED, "isComplate"), "1");
    // About 1.6 s after the last press: past the pop at 1.3 s but short of the opening at 2.3 s,
    // which the next wait of 1.1 s passes.
    seconds(1.2);
    ASSERT_TRUE(onTop(CASE)) << "the lock pops itself 1 s after the solve";
    EXPECT_TRUE(complete(ConditionIds::EVENING_YELLOW_SUITCASE_OPENED)) << "recorded at the redraw, before the opening";
    EXPECT_FALSE(shownIn(CASE, "open"));
    seconds(1.1);
    EXPECT_TRUE(shownIn(CASE, "open"));
    EXPECT_FALSE(shownIn(CASE, "touch"));
    EXPECT_EQ(played(SM::DOOR_OPEN_LIGHT), 1);
    ASSERT_TRUE(takeable(CASE, "item"));
    ASSERT_TRUE(tapIn(CASE, "item", 0.5));
    EXPECT_TRUE(got(ItemIds::EVENING_KNIFE));
    closeItemView();

    // Later visits: drawn shut, opened at once by a tap, with the sound again, and empty.
    back();
    // Sets the count back to zero, so the single door sound checked below belongs to the second
    // visit.
    engine::AudioEngine::getInstance().clearPlayed();
    ASSERT_TRUE(tapWall(FRONT, "suitcase", 0.2));
    EXPECT_FALSE(shownIn(CASE, "open"));
    EXPECT_FALSE(shownIn(CASE, "item"));
    ASSERT_TRUE(tapIn(CASE, "touch", 0.2));
    EXPECT_FALSE(onTop(LOCK));
    EXPECT_TRUE(shownIn(CASE, "open"));
    EXPECT_FALSE(shownIn(CASE, "item")) << "the knife was taken";
    EXPECT_EQ(played(SM::DOOR_OPEN_LIGHT), 1);
    EXPECT_TRUE(faultLines().empty()) << faultLines().front();
}

// Runs entered in one visit that must not solve the lock.
struct Wrong {
    const char* name;
    std::vector<int> keys;
    // False leaves the ice-cone condition open, which makes even the right keys a wrong run.
    bool iceCone;
};

// The runs are built from the lock's own answer, so they follow it if it changes. Some need an
// answer of a certain shape: the reversed run is wrong only if the answer is no palindrome, the
// rotated one only if its keys are not all equal.
std::vector<Wrong> wrongRuns() {
    const std::vector<int>& a = SuitcaseYellowInput21::CORRECT_ARRAY;
    auto changed = [&a](size_t at) {
        std::vector<int> run = a;
        // Steps a key round the three: 1 becomes 2, 2 becomes 3 and 3 becomes 1, so the result is
        // still a real key and always differs from the old one.
        run[at] = run[at] % 3 + 1;
        return run;
    };
    std::vector<int> rotated(a.begin() + 1, a.end());
    rotated.push_back(a.front());
    std::vector<int> shifted = a;
    for (int& k : shifted) k = k % 3 + 1;
    std::vector<int> doubled = a;
    // An answer a b c d e becomes a b b c d e, whose last five presses are b b c d e. That is
    // wrong only while the first two keys differ.
    doubled.insert(doubled.begin() + 2, a[1]);
    return {{"four presses, the answer's last four", std::vector<int>(a.begin() + 1, a.end()), true},
            {"no press", {}, true},
            {"last press changed", changed(4), true},
            {"first press changed", changed(0), true},
            {"middle press changed", changed(2), true},
            {"rotated by one", rotated, true},
            {"reversed", std::vector<int>(a.rbegin(), a.rend()), true},
            {"every key one on", shifted, true},
            {"second press doubled", doubled, true},
            {"the answer before the ice-cone lock", a, false}};
}

TEST_F(SuitcaseTest, WrongRunsOpenNothingAndTheBackButtonStillWorks) {
    for (const Wrong& w : wrongRuns()) {
        SCOPED_TRACE(w.name);
        restart();
        openLock(w.iceCone);
        pressKeys(LOCK, w.keys);
        // Well over the 0.3 s after which a right answer would have been solved.
        seconds(1.0);
        EXPECT_FALSE(complete(ConditionIds::EVENING_YELLOW_SUITCASE_LOCK_SOLVED));
        EXPECT_TRUE(onTop(LOCK));
        EXPECT_EQ(played(SM::CORRECT), 0);
        back(0.3);
        EXPECT_TRUE(onTop(CASE)) << "the back button leaves the lock";
    }
}

TEST_F(SuitcaseTest, TheAnswerBeforeTheIceConeIsForgottenWhenTheLockIsLeft) {
    openLock(false);
    pressKeys(LOCK, SuitcaseYellowInput21::CORRECT_ARRAY);
    seconds(1.0);
    EXPECT_FALSE(complete(ConditionIds::EVENING_YELLOW_SUITCASE_LOCK_SOLVED));
    back(0.3);
    ProgressManager::getInstance()->complateCondition(ConditionIds::ICE_CONES_SOLVED);
    ASSERT_TRUE(tapIn(CASE, "touch", 0.3));
    ASSERT_TRUE(onTop(LOCK));
    // Had the earlier presses been kept, the lock would now hold the full answer with its
    // condition met and could solve itself during this wait.
    seconds(1.0);
    EXPECT_FALSE(complete(ConditionIds::EVENING_YELLOW_SUITCASE_LOCK_SOLVED)) << "a new visit starts a new history";
    pressKeys(LOCK, SuitcaseYellowInput21::CORRECT_ARRAY);
    seconds(0.4);
    EXPECT_TRUE(complete(ConditionIds::EVENING_YELLOW_SUITCASE_LOCK_SOLVED));
}

TEST_F(SuitcaseTest, TheAnswerAfterOtherPressesSolvesPointThreeSecondsAfterTheLastPress) {
    openLock();
    // Seven presses before the answer make twelve in all, so the lock must judge the latest five
    // and not the first five or the whole run.
    pressKeys(LOCK, {3, 3, 1, 2, 2, 1, 3});
    pressKeys(LOCK, SuitcaseYellowInput21::CORRECT_ARRAY);
    seconds(0.2);
    EXPECT_FALSE(complete(ConditionIds::EVENING_YELLOW_SUITCASE_LOCK_SOLVED));
    seconds(0.15);
    EXPECT_TRUE(complete(ConditionIds::EVENING_YELLOW_SUITCASE_LOCK_SOLVED));
}

TEST_F(SuitcaseTest, PressesInTheWaitAreSwallowedAndTheLockFiresOnce) {
    openLock();
    pressKeys(LOCK, SuitcaseYellowInput21::CORRECT_ARRAY);
    // Cleared after the answer, so any button sound counted later could come only from the press
    // made during the wait.
    engine::AudioEngine::getInstance().clearPlayed();
    EXPECT_FALSE(tapPath("GameScene/footer/back")) << "the back button is dead while the answer stands";
    pressKey(LOCK, 1, 0.05);
    seconds(0.4);
    EXPECT_TRUE(complete(ConditionIds::EVENING_YELLOW_SUITCASE_LOCK_SOLVED));
    EXPECT_EQ(played(SM::VANITY_BTN), 0);
    EXPECT_EQ(played(SM::CORRECT), 1);
    // Long enough for the lock to pop and for a second solve to be heard if one were pending.
    seconds(2.0);
    EXPECT_EQ(played(SM::CORRECT), 1);
    EXPECT_TRUE(onTop(CASE));
}

TEST_F(SuitcaseTest, ASolveLeftBeforeTheSuitcaseIsDrawnAgainOpensItAtTheNextVisit) {
    // The solve is completed but the opening is not, as if the game had stopped between the two;
    // the first drawing of the suitcase must then record the opening and start it.
    openEvening<SuitcaseYellow21>(
        {{}, {ConditionIds::ICE_CONES_SOLVED, ConditionIds::EVENING_YELLOW_SUITCASE_LOCK_SOLVED}});
    EXPECT_TRUE(complete(ConditionIds::EVENING_YELLOW_SUITCASE_OPENED));
    EXPECT_FALSE(shownIn(CASE, "open"));
    seconds(1.0);
    EXPECT_TRUE(shownIn(CASE, "open"));
    EXPECT_TRUE(takeable(CASE, "item"));
    EXPECT_EQ(played(SM::DOOR_OPEN_LIGHT), 1);
}

}  // namespace
}  // namespace eveningtown
