// The red cooler box and the guitar case with their bar locks, played through the driver: the
// container pushes its lock while it is unsolved, the lock solves just over 0.3 s after the
// answer (the cooler box only after the ice-cone lock and with the telephone box's key used),
// pops 1 s later, and the container records its opening at once and opens 1 s after; later
// visits show it shut until "touch" is tapped. The bar leads to the guitar case and, with the
// binoculars, to the yachts.

#include "BackFixture.h"
#include "chapters/evening_beach/Bar32.h"
#include "chapters/evening_beach/CoolerBoxRed32.h"
#include "chapters/evening_beach/GuitarCase32.h"
#include "chapters/evening_beach/Yatch32.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"

namespace eveningbeach {
namespace {

using SM = SoundManager::fileName;
// Drives the two locked containers, the bar and the yachts' picture from a chosen starting
// progress, and checks what shows, what is recorded and which sounds play. The open helpers leave
// a lock on top with an empty sound log; the bars are then pressed in with enterBars, and
// expectSolveAndOpening follows a right answer through to the pick-up. The entries are static and
// outlive a layer, so what one visit leaves in a lock meets the next one. The waits are placed
// between the timed events, so changing a delay in a container or lock means recounting them here.
constexpr const char* COOLER = "CoolerBoxRed32";
constexpr const char* COOLER_LOCK = "CoolerBoxRedInput32";
constexpr const char* BAR = "Bar32";
constexpr const char* GUITAR = "GuitarCase32";
constexpr const char* GUITAR_LOCK = "GuitarCaseInput32";

class ContainersTest : public BackTest {
protected:
    // The cooler box with every prerequisite of its lock met, the lock opened from "touch".
    void openCoolerLock(const playtest::Progress& progress = {{ItemIds::EVENING_PHONE_BOX_KEY},
                                                              {ConditionIds::ICE_CONES_SOLVED}}) {
        openEvening<CoolerBoxRed32>(progress);
        ASSERT_TRUE(tapIn(COOLER, "touch", 0.2));
        ASSERT_TRUE(onTop(COOLER_LOCK));
        // The log is emptied here because the callers count sounds exactly, and whatever played on
        // the way to the lock must not be part of those counts.
        engine::AudioEngine::getInstance().clearPlayed();
    }
    // The bar after the hammock is cut, the guitar case opened from it and its lock from "touch".
    void openGuitarLock() {
        // The bar sits under the guitar case in this route, so leaving the case later must land on
        // the bar, which the cooler box route does not cover.
        openEvening<Bar32>({{}, {ConditionIds::EVENING_HAMMOCK_CUT}});
        ASSERT_TRUE(tapIn(BAR, "guitar", 0.2));
        ASSERT_TRUE(onTop(GUITAR));
        ASSERT_TRUE(tapIn(GUITAR, "touch", 0.2));
        ASSERT_TRUE(onTop(GUITAR_LOCK));
        engine::AudioEngine::getInstance().clearPlayed();
    }
    // After the answer: the solve, the pop, the recorded and delayed opening, the pick-up.
    void expectSolveAndOpening(const char* container, const char* lock, int solved, int opened, int item) {
        // This has to run before time moves on: right after the last press the answer stands but
        // is not yet recorded. The 0.4 s that follow carry the clock past the 0.3 s wait.
        EXPECT_FALSE(complete(solved)) << "the 0.3 s wait";
        seconds(0.4);
        EXPECT_TRUE(complete(solved));
        EXPECT_EQ(saved("Condition.csv", solved, "isComplate"), "1");
        EXPECT_EQ(played(SM::CORRECT), 1);
        // By now about 1.6 s have passed since the answer. The solve came at about 0.3 s and the
        // pop at about 1.3 s, while the opening is due at about 2.3 s, so this moment shows the
        // container uncovered and still shut. The next 1.1 s lead to about 2.7 s, past the
        // opening.
        seconds(1.2);
        ASSERT_TRUE(onTop(container)) << lock << " pops itself 1 s after the solve";
        EXPECT_TRUE(complete(opened)) << "recorded at the redraw, before the opening";
        EXPECT_FALSE(shownIn(container, "open"));
        seconds(1.1);
        EXPECT_TRUE(shownIn(container, "open"));
        EXPECT_FALSE(shownIn(container, "touch"));
        EXPECT_EQ(played(SM::DOOR_OPEN_LIGHT), 1);
        ASSERT_TRUE(takeable(container, "item"));
        ASSERT_TRUE(tapIn(container, "item", 0.5));
        EXPECT_TRUE(got(item));
        closeItemView();
    }
};

TEST_F(ContainersTest, TheCoolerBoxOpensAfterItsLockAndHoldsTheNetOfFish) {
    openCoolerLock();
    // The lowest state is 1, as the bars do not return to 0. A bar that starts at 0 and must show
    // 3 gets one press to reach 1 and two more, three in all.
    enterBars(COOLER_LOCK, CoolerBoxRedInput32::CORRECT_BAR_LIST, CoolerBoxRedInput32::PICTURES, 1);
    expectSolveAndOpening(COOLER, COOLER_LOCK, ConditionIds::EVENING_RED_COOLER_BOX_LOCK_SOLVED,
                          ConditionIds::EVENING_RED_COOLER_BOX_OPENED, ItemIds::EVENING_FISH_NET);
    // A solve puts the static entry back to its start states, unlike leaving the lock unsolved,
    // which keeps the bars as they were set.
    EXPECT_EQ(CoolerBoxRedInput32::currentBarList, CoolerBoxRedInput32::DEFAULT_BAR_LIST);

    // A later visit: shut, opened at once by a tap, empty.
    back();
    pushOver<CoolerBoxRed32>();
    EXPECT_FALSE(shownIn(COOLER, "open"));
    ASSERT_TRUE(tapIn(COOLER, "touch", 0.2));
    EXPECT_FALSE(onTop(COOLER_LOCK));
    EXPECT_TRUE(shownIn(COOLER, "open"));
    EXPECT_FALSE(shownIn(COOLER, "item"));
    // The log still holds the sound of the first, delayed opening, so a count of one means that
    // the tap on this later visit added none.
    EXPECT_EQ(played(SM::DOOR_OPEN_LIGHT), 1);
    // The message is evaluated only when the expectation fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(faultLines().empty()) << faultLines().front();
}

TEST_F(ContainersTest, TheGuitarCaseOpensAfterItsLockAndHoldsTheIceDish) {
    openGuitarLock();
    // These bars have 0 as a real state, so the lowest is 0 and a round takes PICTURES + 1
    // presses.
    enterBars(GUITAR_LOCK, GuitarCaseInput32::CORRECT_BAR_LIST, GuitarCaseInput32::PICTURES, 0);
    expectSolveAndOpening(GUITAR, GUITAR_LOCK, ConditionIds::EVENING_GUITAR_CASE_LOCK_SOLVED,
                          ConditionIds::EVENING_GUITAR_CASE_OPENED, ItemIds::ICE_DISHER);
    back();
    EXPECT_TRUE(onTop(BAR));
    ASSERT_TRUE(tapIn(BAR, "guitar", 0.2));
    EXPECT_FALSE(shownIn(GUITAR, "open"));
    ASSERT_TRUE(tapIn(GUITAR, "touch", 0.2));
    EXPECT_TRUE(shownIn(GUITAR, "open"));
    EXPECT_FALSE(shownIn(GUITAR, "item"));
}

// Entries that must not solve a lock: the lock stays, nothing is recorded, the back button works.
struct Wrong {
    const char* name;
    const char* lock;
    // The wanted state of each bar, with button 1 at index 0.
    std::vector<int> entry;
    // Items already used come first, then the completed conditions, so an empty first list stands
    // for a key that was not used.
    playtest::Progress progress;
};

std::vector<Wrong> wrongEntries() {
    // Moves one bar a single step on, wrapping from the top to the lowest state: with a range of 1
    // to 4, a 3 becomes 4 and a 4 becomes 1. The entry is taken by value, so the lock's own answer
    // stays untouched.
    auto changed = [](std::vector<int> entry, size_t at, int top, int lowest) {
        entry[at] = entry[at] == top ? lowest : entry[at] + 1;
        return entry;
    };
    const std::vector<int>& cooler = CoolerBoxRedInput32::CORRECT_BAR_LIST;
    const std::vector<int>& guitar = GuitarCaseInput32::CORRECT_BAR_LIST;
    // Both prerequisites of the cooler box hold here, so in the runs that use it the entry alone
    // keeps the lock shut.
    const playtest::Progress met = {{ItemIds::EVENING_PHONE_BOX_KEY}, {2230}};
    // The reversed runs count as wrong only while the answers do not read the same backwards; an
    // answer changed to such a pattern would solve the lock and fail the case.
    std::vector<Wrong> runs = {
        {"cooler: the answer before the ice-cone lock", COOLER_LOCK, cooler, {{ItemIds::EVENING_PHONE_BOX_KEY}, {}}},
        {"cooler: the answer with the key not used", COOLER_LOCK, cooler, {{}, {2230}}},
        {"cooler: the answer with neither", COOLER_LOCK, cooler, {}},
        {"cooler: reversed", COOLER_LOCK, std::vector<int>(cooler.rbegin(), cooler.rend()), met},
        {"guitar: reversed", GUITAR_LOCK, std::vector<int>(guitar.rbegin(), guitar.rend()), {{}, {2242}}},
        {"guitar: all at 0", GUITAR_LOCK, {0, 0, 0}, {{}, {2242}}},
    };
    // One run per bar, so a lock that ignored any single bar would be caught.
    for (size_t at = 0; at < cooler.size(); ++at)
        runs.push_back({"cooler: one bar one on", COOLER_LOCK, changed(cooler, at, 4, 1), met});
    for (size_t at = 0; at < guitar.size(); ++at)
        runs.push_back({"guitar: one bar one on", GUITAR_LOCK, changed(guitar, at, 6, 0), {{}, {2242}}});
    return runs;
}

TEST_F(ContainersTest, WrongEntriesOpenNothingAndTheBackButtonStillWorks) {
    for (const Wrong& w : wrongEntries()) {
        SCOPED_TRACE(w.name);
        restart();
        // TearDown runs once, after the whole loop, so each run resets the entries itself.
        // Otherwise the second run would find the full answer that the first one left in the
        // cooler box's lock.
        CoolerBoxRedInput32::currentBarList = CoolerBoxRedInput32::DEFAULT_BAR_LIST;
        GuitarCaseInput32::currentBarList = GuitarCaseInput32::DEFAULT_BAR_LIST;
        const bool cooler = std::string(w.lock) == COOLER_LOCK;
        const char* container = cooler ? COOLER : GUITAR;
        if (cooler) {
            openEvening<CoolerBoxRed32>(w.progress);
        } else {
            openEvening<GuitarCase32>(w.progress);
        }
        ASSERT_TRUE(tapIn(container, "touch", 0.2));
        ASSERT_TRUE(onTop(w.lock));
        // With the answer given, differing bars are set first: if only bar 2 of the guitar lock is
        // wrong, the order is 2, 1, 3. In the runs that enter the right answer without the
        // prerequisites nothing differs, and the order is simply 1 upwards.
        enterBars(w.lock, w.entry, cooler ? 4 : 6, cooler ? 1 : 0,
                  cooler ? CoolerBoxRedInput32::CORRECT_BAR_LIST : GuitarCaseInput32::CORRECT_BAR_LIST);
        // One second is well past the 0.3 s wait, so a mistaken solve would already be recorded
        // and heard.
        seconds(1.0);
        const int solved =
            cooler ? ConditionIds::EVENING_RED_COOLER_BOX_LOCK_SOLVED : ConditionIds::EVENING_GUITAR_CASE_LOCK_SOLVED;
        EXPECT_FALSE(complete(solved));
        EXPECT_EQ(played(SM::CORRECT), 0);
        EXPECT_TRUE(onTop(w.lock));
        back(0.3);
        EXPECT_TRUE(onTop(container)) << "the back button leaves the lock";
        EXPECT_FALSE(shownIn(container, "open"));
    }
}

TEST_F(ContainersTest, TheCoolerBarsRunFromNoneToFourAndBackToOne) {
    openCoolerLock();
    EXPECT_EQ(shownState(COOLER_LOCK, 1, 4), 0) << "start state 0 shows no picture";
    ASSERT_TRUE(press(COOLER_LOCK, 1));
    EXPECT_EQ(shownState(COOLER_LOCK, 1, 4), 1);
    ASSERT_TRUE(press(COOLER_LOCK, 1, 3));
    EXPECT_EQ(shownState(COOLER_LOCK, 1, 4), 4);
    ASSERT_TRUE(press(COOLER_LOCK, 1));
    EXPECT_EQ(shownState(COOLER_LOCK, 1, 4), 1) << "from 4 to 1, never back to none";
    // One press, then three, then one: five presses, each with one sound, the wrapping press
    // included.
    EXPECT_EQ(played(SM::VANITY_BTN), 5);
    EXPECT_EQ(CoolerBoxRedInput32::currentBarList[0], 1);
}

// Seven states from 0 to 6 make a round of seven presses, where the cooler box, once off 0, comes
// round in four.
TEST_F(ContainersTest, TheGuitarBarsRunFromNoneToSixAndBackToNone) {
    openGuitarLock();
    ASSERT_TRUE(press(GUITAR_LOCK, 2, 6));
    EXPECT_EQ(shownState(GUITAR_LOCK, 2, 6), 6);
    ASSERT_TRUE(press(GUITAR_LOCK, 2));
    EXPECT_EQ(shownState(GUITAR_LOCK, 2, 6), 0) << "6 goes to 0, no picture";
    EXPECT_EQ(GuitarCaseInput32::currentBarList[1], 0);
}

TEST_F(ContainersTest, AnAnswerLeftBeforeThePrerequisitesSolvesOnTheNextOpening) {
    openCoolerLock({{}, {ConditionIds::ICE_CONES_SOLVED}});
    enterBars(COOLER_LOCK, CoolerBoxRedInput32::CORRECT_BAR_LIST, 4, 1);
    seconds(1.0);
    EXPECT_FALSE(complete(ConditionIds::EVENING_RED_COOLER_BOX_LOCK_SOLVED));
    back(0.3);
    ASSERT_TRUE(onTop(COOLER));
    // The key is got and used directly through the item manager, which meets the missing
    // prerequisite while the cooler box stays open and its entry stays as it was left.
    ItemManager::getInstance()->getItem(ItemIds::EVENING_PHONE_BOX_KEY)->obtainItem();
    ItemManager::getInstance()->getItem(ItemIds::EVENING_PHONE_BOX_KEY)->use();
    ASSERT_TRUE(tapIn(COOLER, "touch", 0.2));
    ASSERT_TRUE(onTop(COOLER_LOCK));
    EXPECT_EQ(shownState(COOLER_LOCK, 1, 4), CoolerBoxRedInput32::CORRECT_BAR_LIST[0]) << "the entry was kept";
    // The tap above already waited 0.2 s, so this brings the lock to about 0.4 s after its
    // opening, past the 0.3 s wait.
    seconds(0.2);
    EXPECT_TRUE(complete(ConditionIds::EVENING_RED_COOLER_BOX_LOCK_SOLVED))
        << "just over 0.3 s after the opening, no press";
}

TEST_F(ContainersTest, PressesDuringTheWaitAreSwallowedAndTheLockFiresOnce) {
    openGuitarLock();
    enterBars(GUITAR_LOCK, GuitarCaseInput32::CORRECT_BAR_LIST, 6, 0);
    EXPECT_FALSE(tapPath("GameScene/footer/back")) << "the back button is dead while the answer stands";
    seconds(0.4);
    EXPECT_TRUE(complete(ConditionIds::EVENING_GUITAR_CASE_LOCK_SOLVED));
    // The bar presses and the solve have been heard by now; with the log emptied, any sound
    // counted below comes from the late tap or from a second solve.
    engine::AudioEngine::getInstance().clearPlayed();
    // The result of the tap is left unchecked, since what matters is that it makes no button
    // sound.
    tapPath(lockPath(GUITAR_LOCK, "1"));
    // Long enough for the pop 1 s after the solve. A second pop would take the guitar case away
    // too and leave the bar on top.
    seconds(2.0);
    EXPECT_EQ(played(SM::VANITY_BTN), 0);
    EXPECT_EQ(played(SM::CORRECT), 0);
    EXPECT_TRUE(onTop(GUITAR));
}

TEST_F(ContainersTest, BackDuringTheOpeningDelayLeavesTheContainerShutButOpenable) {
    // The lock is solved but the opening is not recorded yet, so showing the box records it at
    // once and starts the 1 s delay that the back press then cuts short.
    openEvening<CoolerBoxRed32>({{ItemIds::EVENING_PHONE_BOX_KEY},
                                 {ConditionIds::ICE_CONES_SOLVED, ConditionIds::EVENING_RED_COOLER_BOX_LOCK_SOLVED}});
    EXPECT_TRUE(complete(ConditionIds::EVENING_RED_COOLER_BOX_OPENED));
    back(0.2);
    pushOver<CoolerBoxRed32>();
    // Longer than the 1 s delay: with the opening already on record, the new visit must not open
    // the box by itself.
    seconds(1.5);
    EXPECT_FALSE(shownIn(COOLER, "open"));
    ASSERT_TRUE(tapIn(COOLER, "touch", 0.2));
    EXPECT_TRUE(shownIn(COOLER, "open"));
    EXPECT_TRUE(takeable(COOLER, "item"));
}

TEST_F(ContainersTest, TheBinocularsShowTheYachtsAndStayInTheBar) {
    openEvening<Bar32>({{}, {ConditionIds::EVENING_HAMMOCK_CUT}}, {ItemIds::EVENING_BINOCULARS});
    // Nothing held: a tap on the sea does nothing.
    ASSERT_TRUE(tapIn(BAR, "touch", 0.3));
    EXPECT_TRUE(onTop(BAR));
    dropAndWait(ItemIds::EVENING_BINOCULARS, BAR, "touch", [] { return namedOnTop("Yatch32"); });
    EXPECT_TRUE(got(ItemIds::EVENING_BINOCULARS));
    // The binoculars are not used up, so they can show the yachts again.
    EXPECT_FALSE(used(ItemIds::EVENING_BINOCULARS));
    back(0.3);
    EXPECT_TRUE(onTop(BAR));
}

TEST_F(ContainersTest, TheYachtsCrossOneAfterAnotherAndStartAfreshAtEachOpening) {
    // A missing node reads as -1 instead of dereferencing null.
    auto x = [](int k) {
        engine::Node* yacht = nodeIn("Yatch32", std::to_string(k));
        return yacht ? yacht->getPositionX() : -1.0f;
    };
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        if (opening == 0) {
            openEvening<Yatch32>();
        } else {
            back(0.3);
            pushOver<Yatch32>();
        }
        std::vector<float> start;
        // Read about 0.1 s after the opening, while yacht 1 is still in its 1 s wait, so these are
        // the resting positions that the distances below are measured from.
        for (int k = 1; k <= 4; ++k) start.push_back(x(k));
        seconds(0.85);  // 0.95 s in
        EXPECT_FLOAT_EQ(x(1), start[0]) << "yacht 1 waits 1 s";
        seconds(8.55);  // 9.5 s in: yacht 2 a quarter of its way
        // Yacht 1 has sailed 9.5 - 1 = 8.5 s of its 15 s, about 363 of 640 units. It covers some
        // 43 units a second, so the tolerance of 6 allows for about 0.14 s of frame timing.
        // Negative distances are yachts crossing to the left.
        EXPECT_NEAR(x(1) - start[0], 640.0f * 8.5f / 15.0f, 6.0f);
        EXPECT_NEAR(x(2) - start[1], -160.0f, 6.0f);
        EXPECT_NEAR(x(3) - start[2], 640.0f * 6.5f / 45.0f, 6.0f);
        EXPECT_NEAR(x(4) - start[3], -640.0f * 5.5f / 60.0f, 6.0f);
        // This is 19.5 s in, past the end of yacht 1's crossing at 1 + 15 = 16 s, so its position
        // can be compared exactly.
        seconds(10.0);
        EXPECT_FLOAT_EQ(x(1), start[0] + 640.0f) << "gone and it does not come back";
        if (opening == 0) {
            ASSERT_FLOAT_EQ(start[0], 60.0f);
        }
    }
}

}  // namespace
}  // namespace eveningbeach
