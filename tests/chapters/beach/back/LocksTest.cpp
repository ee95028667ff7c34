// The three locks of view 20 through their buttons: wrong entries that never solve, the bars'
// cycle and their states kept between visits and reset by a solve, the guitar case's last six
// presses, its need of the binoculars and which of the two binocular locks uses them up.

#include "BackFixture.h"
#include "chapters/beach/CoolerBoxRed20.h"
#include "chapters/beach/CoolerBoxRedInput20.h"
#include "chapters/beach/GuitarCase20.h"
#include "chapters/beach/GuitarCaseInput20.h"
#include "chapters/beach/SuitcaseDiver20.h"
#include "chapters/beach/SuitcaseDiverInput20.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"

namespace backtest {
namespace {

// Drives the locks of the red cooler box, the diver's suitcase and the guitar case through their
// buttons, each opened by a tap on its shut container. The two bar locks compare the states shown,
// which live in statics and carry over from one visit to the next until a solve resets them. The
// guitar case compares its latest six presses, forgets them when it is left, and needs the
// binoculars. A right entry is taken within 0.4 s of the last press, so the tests wait that long
// for a solve and 1 s to show that none came.
class LocksTest : public BackTest {
protected:
    // The container over the room and its lock pushed by a tap on the shut container.
    void openLock(const std::string& lock, const playtest::Progress& progress = {}, const std::vector<int>& got = {}) {
        // The room has to stand before a container can be pushed over it, so the start comes
        // first, with the items and conditions the lock will read.
        startBeach(progress, got);
        std::string container;
        if (lock == "CoolerBoxRedInput20") {
            pushOver<CoolerBoxRed20>();
            container = "CoolerBoxRed20";
        } else if (lock == "SuitcaseDiverInput20") {
            pushOver<SuitcaseDiver20>();
            container = "SuitcaseDiver20";
        } else {
            // A name other than the two bar locks ends up here, so a further lock needs its own
            // branch above.
            pushOver<GuitarCase20>();
            container = "GuitarCase20";
        }
        // The lock is reached by a tap, as in play, and not pushed directly. An ASSERT returns
        // from the function it stands in, so a failure here ends this helper and not the test that
        // called it.
        ASSERT_TRUE(tapIn(container, "touch", 0.3));
        ASSERT_TRUE(onTop(lock));
    }
};

// Each entry is keyed as a player would (bars stepped forward in order, keys in order) and never
// shows the answer on its way, since a shown answer is taken at once.
struct WrongEntry {
    // The class name of the lock; it selects the container in openLock() and decides whether the
    // entry is read as presses or as bar states.
    const char* lock;
    const char* name;
    // Bar states to set, or key presses.
    std::vector<int> entry;
    // The condition a solve would record, which must stay incomplete after the entry.
    int condition;
};

TEST_F(LocksTest, WrongEntriesNeverSolveAndTheBackButtonStillWorks) {
    // The rows are built from the real answers and so follow a change of them. They stay wrong
    // only while the answers are uneven enough: swapping two equal bars, or reversing an entry
    // that reads the same both ways, would give the answer itself.
    const std::vector<int>& red = CoolerBoxRedInput20::CORRECT_BAR_LIST;
    const std::vector<int>& diver = SuitcaseDiverInput20::CORRECT_BAR_LIST;
    const std::vector<int>& guitar = GuitarCaseInput20::CORRECT_ARRAY;
    // The two near misses of the guitar case differ: five presses leave the history one short,
    // while a 1 followed by the first five presses fills all six places with the answer shifted by
    // one.
    const WrongEntry cases[] = {
        {"CoolerBoxRedInput20", "blank", {0, 0, 0}, ConditionIds::RED_COOLER_BOX_LOCK_SOLVED},
        {"CoolerBoxRedInput20", "the last bar blank", {red[0], red[1], 0}, ConditionIds::RED_COOLER_BOX_LOCK_SOLVED},
        {"CoolerBoxRedInput20", "two bars swapped", {red[1], red[0], red[2]}, ConditionIds::RED_COOLER_BOX_LOCK_SOLVED},
        {"CoolerBoxRedInput20", "the diver's answer", diver, ConditionIds::RED_COOLER_BOX_LOCK_SOLVED},
        {"CoolerBoxRedInput20", "the first bar blank", {0, red[1], red[2]}, ConditionIds::RED_COOLER_BOX_LOCK_SOLVED},
        {"SuitcaseDiverInput20", "blank", {0, 0, 0}, ConditionIds::DIVER_SUITCASE_LOCK_SOLVED},
        {"SuitcaseDiverInput20", "the red box's answer", red, ConditionIds::DIVER_SUITCASE_LOCK_SOLVED},
        {"SuitcaseDiverInput20", "reversed", {diver[2], diver[1], diver[0]}, ConditionIds::DIVER_SUITCASE_LOCK_SOLVED},
        {"GuitarCaseInput20", "five of the six presses", {guitar.begin() + 1, guitar.end()},
         ConditionIds::BAR_GUITAR_CASE_LOCK_SOLVED},
        {"GuitarCaseInput20", "one press early", {1, guitar[0], guitar[1], guitar[2], guitar[3], guitar[4]},
         ConditionIds::BAR_GUITAR_CASE_LOCK_SOLVED},
        {"GuitarCaseInput20", "reversed", {guitar.rbegin(), guitar.rend()}, ConditionIds::BAR_GUITAR_CASE_LOCK_SOLVED},
    };
    for (const WrongEntry& c : cases) {
        SCOPED_TRACE(std::string(c.lock) + ": " + c.name);
        // A new start for each row keeps bar states, presses and conditions of one row out of the
        // next.
        restart();
        // The binoculars are given to all rows, so that a guitar case that stays shut is due to
        // the entry and not to their absence.
        openLock(c.lock, {}, {ItemIds::BEACH_BINOCULARS});
        // The field is a C string, so it is turned into a std::string to compare the text and not
        // the pointers.
        if (std::string(c.lock) == "GuitarCaseInput20")
            pressKeys(c.lock, c.entry);
        else
            enterBars(c.lock, c.entry);
        // More than twice the 0.4 s in which a right entry is taken, so a solve would have been
        // recorded by now.
        seconds(1.0);
        EXPECT_FALSE(complete(c.condition));
        EXPECT_TRUE(onTop(c.lock));
        back(0.3);
        EXPECT_FALSE(onTop(c.lock)) << "the back button leaves the lock";
    }
}

TEST_F(LocksTest, ABarStepsOneToThreeThenBlankAndKeepsItsStateBetweenVisits) {
    openLock("CoolerBoxRedInput20");
    const std::string lock = "CoolerBoxRedInput20";
    EXPECT_EQ(shownState(lock, 1, 3), 0) << "a fresh lock shows every bar blank";
    // Four states make one round, blank included, so five presses from blank pass 1, 2, 3 and 0
    // and end on 1.
    for (int expected : {1, 2, 3, 0, 1}) {
        ASSERT_TRUE(press(lock, 1));
        EXPECT_EQ(shownState(lock, 1, 3), expected);
    }
    ASSERT_TRUE(press(lock, 2));
    // The first bar stands at 1 after its five presses, the second at 1 after one, and the third
    // was not touched.
    EXPECT_EQ(CoolerBoxRedInput20::currentBarList, (std::vector<int>{1, 1, 0}));
    back(0.3);
    ASSERT_TRUE(tapIn("CoolerBoxRed20", "touch", 0.3));
    ASSERT_TRUE(onTop(lock));
    EXPECT_EQ(shownState(lock, 1, 3), 1) << "the states outlive the lock's layer";
    EXPECT_EQ(shownState(lock, 2, 3), 1);
    // The bars start from the kept 1, 1, 0 and not from blank; stepping forward reaches any state
    // in at most three presses, through the blank if need be.
    enterBars(lock, CoolerBoxRedInput20::CORRECT_BAR_LIST);
    seconds(0.4);
    EXPECT_TRUE(complete(ConditionIds::RED_COOLER_BOX_LOCK_SOLVED));
    EXPECT_EQ(CoolerBoxRedInput20::currentBarList, CoolerBoxRedInput20::DEFAULT_BAR_LIST) << "a solve resets them";
}

TEST_F(LocksTest, APressWithinTheWaitIsSwallowedAndTheAnswerTakenOnce) {
    openLock("SuitcaseDiverInput20");
    const std::string lock = "SuitcaseDiverInput20";
    const std::vector<int>& answer = SuitcaseDiverInput20::CORRECT_BAR_LIST;
    // The last bar stops one step short of its answer, so the single press that follows completes
    // the entry. This needs a last state of at least 1; for 1 the bar would stay blank here.
    enterBars(lock, {answer[0], answer[1], answer[2] - 1});
    ASSERT_TRUE(press(lock, 3));
    // Read before any wait, because the solve puts the list back to its default.
    ASSERT_EQ(SuitcaseDiverInput20::currentBarList, answer);
    // A press that got through would move the first bar off the answer before it is taken.
    EXPECT_FALSE(tapPath(lockPath(lock, "1"))) << "the answer shown, the buttons take no press";
    seconds(0.4);
    EXPECT_TRUE(complete(ConditionIds::DIVER_SUITCASE_LOCK_SOLVED));
    seconds(1.0);
    // The lock has had 1.4 s since the answer, enough for the solve and the pop 1 s after it; a
    // single sound shows the answer was not taken twice.
    EXPECT_EQ(played(SoundManager::fileName::CORRECT), 1);
    EXPECT_TRUE(onTop("SuitcaseDiver20"));
}

TEST_F(LocksTest, TheGuitarCaseTakesTheLastSixPressesOnlyOnceTheBinocularsAreGot) {
    {
        SCOPED_TRACE("without the binoculars");
        openLock("GuitarCaseInput20");
        pressKeys("GuitarCaseInput20", GuitarCaseInput20::CORRECT_ARRAY);
        seconds(1.0);
        EXPECT_FALSE(complete(ConditionIds::BAR_GUITAR_CASE_LOCK_SOLVED));
        back(0.3);
        ASSERT_TRUE(onTop("GuitarCase20")) << "the back button works";
        // The binoculars arrive between two visits, so the next visit differs from the first in
        // this and in its empty history.
        ItemManager::getInstance()->getItem(ItemIds::BEACH_BINOCULARS)->obtainItem();
        ASSERT_TRUE(tapIn("GuitarCase20", "touch", 0.3));
        seconds(1.0);
        // The right six presses were made on the first visit; had they been kept, having the
        // binoculars now could have solved the lock without a press.
        EXPECT_FALSE(complete(ConditionIds::BAR_GUITAR_CASE_LOCK_SOLVED)) << "a new visit starts a new history";
    }
    {
        SCOPED_TRACE("leading presses before the answer");
        // This goes on in the lock left open by the block above. With these three, nine presses
        // are made, and the answer counts because it fills the last six.
        pressKeys("GuitarCaseInput20", {3, 3, 2});
        pressKeys("GuitarCaseInput20", GuitarCaseInput20::CORRECT_ARRAY);
        seconds(0.4);
        EXPECT_TRUE(complete(ConditionIds::BAR_GUITAR_CASE_LOCK_SOLVED));
    }
}

TEST_F(LocksTest, TheSecondOfTheTwoBinocularLocksUsesTheBinocularsUp) {
    for (bool santaFirst : {false, true}) {
        SCOPED_TRACE(santaFirst ? "the Santa bag solved first" : "the guitar case first");
        restart();
        playtest::Progress progress;
        // The Santa bag is marked as solved in the starting progress, so the guitar case becomes
        // the second of the two locks without the bag being played.
        if (santaFirst) progress.completed.push_back(ConditionIds::SANTA_BAG_LOCK_SOLVED);
        openLock("GuitarCaseInput20", progress, {ItemIds::BEACH_BINOCULARS});
        hold(ItemIds::BEACH_BINOCULARS);
        pressKeys("GuitarCaseInput20", GuitarCaseInput20::CORRECT_ARRAY);
        seconds(0.4);
        ASSERT_TRUE(complete(ConditionIds::BAR_GUITAR_CASE_LOCK_SOLVED));
        // With the guitar case first, the Santa bag still needs the binoculars and they stay
        // unused; with the bag done, this solve is their last use.
        EXPECT_EQ(used(ItemIds::BEACH_BINOCULARS), santaFirst);
        ItemListLayer* bar = game()->getItemListLayer();
        EXPECT_EQ(bar->slotOf(ItemIds::BEACH_BINOCULARS) >= 0, !santaFirst)
            << "the bar shows them until their last use";
    }
}

}  // namespace
}  // namespace backtest
