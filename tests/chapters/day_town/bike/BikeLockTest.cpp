// The bike's box, its sign and its symbol lock played through the driver: the mark painted with
// the red brush, wrong entries, a button's full round, the answer before and after the bus has
// left, presses swallowed while the answer stands, and the box opening once by itself.

#include <algorithm>

#include "BikeFixture.h"
#include "chapters/day_town/Bike16.h"
#include "chapters/day_town/BikeSign16.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"

namespace daytownbike {
namespace {

// Entries are made by pressing the lock's three letter buttons forward from wherever they stand,
// and the results are read from the button titles, the saved conditions and the layer stack. The
// letters live in the static BikeInput16::currentPassword, so they survive closing the lock, and a
// solve puts them back to the default. An answer counts only once the bus has left and the lock
// has stood on it for a short wait. The solved lock then pops itself, and the box underneath opens
// on its own timer.
constexpr const char* LOCK = "BikeInput16";

class BikeLockTest : public BikeTest {
protected:
    // Expects the bike on top and its lock unsolved, since a solved one is no longer pushed. The
    // record of played sounds is emptied so that later counts cover only what happens in the lock.
    void openLock() {
        ASSERT_TRUE(tapIn("Bike16", "touch", 0.2));
        ASSERT_NE(top<BikeInput16>(), nullptr);
        engine::AudioEngine::getInstance().clearPlayed();
    }
    // Zero-based position of a letter in the button's own row, since each button has a row of its
    // own. A letter that is not in the row gives the row's length, so callers pass only letters
    // the button has.
    static int place(int button, const std::string& symbol) {
        const auto& row = BikeInput16::PATTERN[static_cast<size_t>(button - 1)];
        return static_cast<int>(std::find(row.begin(), row.end(), symbol) - row.begin());
    }
    // Last button first, so that no entry on the way passes through the answer.
    void enter(const std::vector<std::string>& symbols) {
        for (int b = 3; b >= 1; --b) {
            const int from = place(b, BikeInput16::currentPassword[static_cast<size_t>(b - 1)]);
            const int to = place(b, symbols[static_cast<size_t>(b - 1)]);
            // Buttons only step forward, so a target behind the current letter is reached by
            // wrapping. From "O" at 5 to "A" at 0 it is (0 - 5 + 6) % 6 = 1 press, and a button
            // already in place gets 0.
            ASSERT_TRUE(press(LOCK, b, (to - from + 6) % 6));
        }
    }
};

TEST_F(BikeLockTest, TheRedBrushPaintsTheMarkOnTheSignAndTheBikeShowsItAfter) {
    openTown<Bike16>({}, {ItemIds::DAY_RED_BRUSH, ItemIds::DAY_BRUSH});
    EXPECT_TRUE(shownIn("Bike16", "sign"));
    EXPECT_FALSE(shownIn("Bike16", "mark"));
    ASSERT_TRUE(tapIn("Bike16", "sign", 0.2));
    ASSERT_NE(top<BikeSign16>(), nullptr);
    EXPECT_EQ(opacityIn("BikeSign16", "mark"), 0);
    // The wrong brush is tried by selecting it and tapping, the right one by dragging it onto the
    // sign.
    select(ItemIds::DAY_BRUSH);
    ASSERT_TRUE(tapIn("BikeSign16", "touch", 0.2));
    EXPECT_FALSE(used(ItemIds::DAY_BRUSH)) << "another brush paints nothing";
    dragOnto(ItemIds::DAY_RED_BRUSH, "BikeSign16", "touch");
    ASSERT_TRUE(used(ItemIds::DAY_RED_BRUSH));
    EXPECT_EQ(played(SoundManager::fileName::INK), 1);
    EXPECT_FALSE(tapPath("GameScene/footer/back")) << "input is blocked while the mark is painted";
    // The checks fall about 2.0, 4.6 and 5.2 s after the drop: before the mark starts, after it
    // has fully faded in, and after the pulse has ended.
    seconds(2.0);
    EXPECT_EQ(opacityIn("BikeSign16", "mark"), 0) << "the mark waits 2.5 s";
    seconds(2.6);
    EXPECT_EQ(opacityIn("BikeSign16", "mark"), 255);
    seconds(0.6);
    EXPECT_EQ(opacityIn("BikeSign16", "action"), 0) << "the pulse has faded out by 5 s";
    EXPECT_NE(top<BikeSign16>(), nullptr) << "the sign stays open";
    back();
    EXPECT_FALSE(shownIn("Bike16", "sign"));
    EXPECT_TRUE(shownIn("Bike16", "mark"));
    // A newly pushed sign takes the painted state from the used brush, with no wait and no fade.
    pushOver<BikeSign16>();
    EXPECT_EQ(opacityIn("BikeSign16", "mark"), 255) << "drawn at once on a later visit";
    EXPECT_TRUE(faultLines().empty()) << faultLines().front();
}

TEST_F(BikeLockTest, WrongEntriesAreNotTakenAndSixPressesBringAButtonRound) {
    // The bus has already left, so only the letters themselves can keep the lock from being
    // solved.
    openTown<Bike16>({{}, {ConditionIds::DAY_BUS_LEFT}});
    openLock();
    for (int b = 1; b <= 3; ++b) EXPECT_EQ(titleIn(LOCK, std::to_string(b)), "A");
    const struct {
        const char* what;
        std::vector<std::string> symbols;
    } wrong[] = {
        {"last letter off", {"B", "O", "E"}},
        {"reversed", {"D", "O", "B"}},
        {"first letter off", {"A", "O", "D"}},
        {"every button on its last letter", {"O", "O", "O"}},
    };
    for (const auto& c : wrong) {
        SCOPED_TRACE(c.what);
        enter(c.symbols);
        // Well past the 0.3 s after which a right answer is taken, so a late acceptance would show
        // here.
        seconds(1.0);
        EXPECT_FALSE(complete(ConditionIds::BIKE_BOX_LOCK_SOLVED));
        EXPECT_EQ(BikeInput16::currentPassword, c.symbols);
        for (int b = 1; b <= 3; ++b) EXPECT_EQ(titleIn(LOCK, std::to_string(b)), c.symbols[static_cast<size_t>(b - 1)]);
    }
    EXPECT_EQ(played(SoundManager::fileName::CORRECT), 0);
    // Button 2 at "O", the last letter: one press wraps it to the first, six bring it round.
    ASSERT_TRUE(press(LOCK, 2));
    EXPECT_EQ(titleIn(LOCK, "2"), "A");
    ASSERT_TRUE(press(LOCK, 2, 6));
    EXPECT_EQ(titleIn(LOCK, "2"), "A");
    back();
    EXPECT_NE(top<Bike16>(), nullptr) << "the back button still works";
    openLock();
    // Button 1 still has the "O" of the last wrong entry, as only button 2 was pressed after it.
    EXPECT_EQ(titleIn(LOCK, "1"), "O") << "the letters are kept across visits";
}

TEST_F(BikeLockTest, BeforeTheBusHasLeftTheAnswerWaitsAndIsTakenWhenTheLockIsNextOpened) {
    openTown<Bike16>();
    openLock();
    enter(BikeInput16::CORRECT_PASSWORDS);
    seconds(1.0);
    EXPECT_FALSE(complete(ConditionIds::BIKE_BOX_LOCK_SOLVED));
    // Six presses are a full round, so button 1 ends on its letter of the answer again and the
    // answer is still standing when the lock is closed.
    ASSERT_TRUE(press(LOCK, 1, 6)) << "presses keep working";
    back();
    ASSERT_NE(top<Bike16>(), nullptr);
    // Set directly while the lock is closed, so it is opening the lock that has to notice the
    // standing answer, without a further press.
    ProgressManager::getInstance()->complateCondition(ConditionIds::DAY_BUS_LEFT);
    openLock();
    EXPECT_FALSE(tapPath(lockPath(LOCK, "1"))) << "touches are swallowed while the answer stands";
    EXPECT_FALSE(complete(ConditionIds::BIKE_BOX_LOCK_SOLVED));
    seconds(0.3);
    EXPECT_TRUE(complete(ConditionIds::BIKE_BOX_LOCK_SOLVED));
    EXPECT_EQ(BikeInput16::currentPassword, BikeInput16::DEFAULT_PASSWORDS);
}

TEST_F(BikeLockTest, SolvedTheBoxOpensByItselfOnceHoldsTheCorkscrewAndLaterOpensWithATap) {
    openTown<Bike16>({{}, {ConditionIds::DAY_BUS_LEFT}});
    openLock();
    enter({"B", "O", "A"});
    // Button 3 was left on "A", two presses short of its letter, so the second press here
    // completes the answer.
    ASSERT_TRUE(press(LOCK, 3, 2));
    EXPECT_FALSE(tapPath(lockPath(LOCK, "2"))) << "the press that completes the answer is the last";
    EXPECT_FALSE(tapPath("GameScene/footer/back"));
    seconds(0.3);
    ASSERT_TRUE(complete(ConditionIds::BIKE_BOX_LOCK_SOLVED));
    EXPECT_EQ(played(SoundManager::fileName::CORRECT), 1);
    EXPECT_FALSE(buttonsShown()) << "hidden for 2.3 s";
    // By now 1.4 s have passed since the answer. The opening is recorded as soon as the bike is
    // back on top, while the open picture follows 1 s later, so leaving in between does not lose
    // it.
    seconds(1.1);
    ASSERT_NE(top<Bike16>(), nullptr) << "the lock popped itself";
    EXPECT_TRUE(complete(ConditionIds::BIKE_BOX_OPENED));
    EXPECT_FALSE(shownIn("Bike16", "open"));
    seconds(1.0);
    EXPECT_TRUE(shownIn("Bike16", "open"));
    EXPECT_TRUE(shownIn("Bike16", "item"));
    EXPECT_EQ(played(SoundManager::fileName::DOOR_OPEN_LIGHT), 1);
    seconds(0.5);
    ASSERT_TRUE(tapIn("Bike16", "item", 0.5));
    EXPECT_TRUE(got(ItemIds::DAY_CORKSCREW));
    EXPECT_EQ(saved("Condition.csv", ConditionIds::BIKE_BOX_LOCK_SOLVED, "isComplate"), "1") << "on the disk";
    EXPECT_EQ(saved("Condition.csv", ConditionIds::BIKE_BOX_OPENED, "isComplate"), "1");
    closeItemView();
    back();
    // The bike was closed and is pushed anew: the opening by itself is spent, and the box waits
    // for a tap.
    pushOver<Bike16>();
    EXPECT_FALSE(shownIn("Bike16", "open")) << "drawn shut on a later visit";
    ASSERT_TRUE(tapIn("Bike16", "touch", 0.2));
    // With the lock solved, the tap goes straight to opening the box.
    EXPECT_EQ(top<BikeInput16>(), nullptr);
    EXPECT_TRUE(shownIn("Bike16", "open"));
    EXPECT_FALSE(shownIn("Bike16", "item")) << "the corkscrew is taken";
    EXPECT_TRUE(faultLines().empty()) << faultLines().front();
}

}  // namespace
}  // namespace daytownbike
