// The manhole of the left wall played through the driver: the blower's cut-scene in the black,
// the mole's trade of the spanner for the sweet potato, and the toolbox with its digit lock
// (wrong entries, the wrap of the first button and of the others, the answer before and after
// the telephone box's key is used, presses swallowed while it stands, the box opening once).

#include "BikeFixture.h"
#include "chapters/day_town/Manhole15.h"
#include "chapters/day_town/MoleHand15.h"
#include "chapters/day_town/Toolbox15.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"

namespace daytownbike {
namespace {

// The blower has to be used before the manhole offers anything: its cut-scene uncovers the toolbox
// and brings up the mole. Tests of the toolbox skip the scene by starting with the blower already
// used. The lock's digits are static in ToolboxInput15, so they last across visits until a solve
// resets them. An answer is taken only after the telephone box's key is used and a short wait has
// passed; the lock then pops and the toolbox below opens by itself. Later waits in the tests add
// up from the drop or from the completing press.
constexpr const char* LOCK = "ToolboxInput15";

class ManholeTest : public BikeTest {
protected:
    // Goes through two layers, the toolbox and then its lock, so leaving the lock lands on the
    // toolbox and not on the manhole. It needs the blower used, because the toolbox is not shown
    // before that.
    void openLock() {
        ASSERT_TRUE(tapIn("Manhole15", "toolbox", 0.2));
        ASSERT_NE(top<Toolbox15>(), nullptr);
        ASSERT_TRUE(tapIn("Toolbox15", "touch", 0.2));
        ASSERT_NE(top<ToolboxInput15>(), nullptr);
        engine::AudioEngine::getInstance().clearPlayed();
    }
    // Each button pressed forward to its digit: the first counts 1..9, the others 0..9.
    // Last button first, so that no entry on the way passes through the answer.
    void enter(const std::vector<int>& digits) {
        for (int b = 4; b >= 1; --b) {
            // Read afresh for each button, since the digits may still stand where an earlier entry
            // left them.
            const int from = ToolboxInput15::currentPasswords[static_cast<size_t>(b - 1)];
            const int to = digits[static_cast<size_t>(b - 1)];
            // Button 1 has nine values and no 0, the others ten. From 9 to 4 button 1 needs (4 - 9
            // + 9) % 9 = 4 presses, by way of 1, 2 and 3; from 9 to 0 another button needs (0 - 9
            // + 10) % 10 = 1.
            const int presses = b == 1 ? (to - from + 9) % 9 : (to - from + 10) % 10;
            ASSERT_TRUE(press(LOCK, b, presses));
        }
    }
};

TEST_F(ManholeTest, TheBlowerPlaysTheCutSceneAndTheMoleComesUpWithTheSpanner) {
    openTown<Manhole15>({}, {ItemIds::BLOWER, ItemIds::SWEET_POTATO});
    EXPECT_TRUE(shownIn("Manhole15", "paper"));
    EXPECT_FALSE(shownIn("Manhole15", "toolbox"));
    EXPECT_TRUE(shownIn("Manhole15", "people"));
    EXPECT_TRUE(shownIn("Manhole15", "key"));
    EXPECT_FALSE(shownIn("Manhole15", "man"));
    ASSERT_TRUE(tapIn("Manhole15", "touch", 0.2));
    EXPECT_NE(top<Manhole15>(), nullptr) << "nothing to open before the cut-scene";
    // The first drop misses on purpose: the item must stay unused and no cut-scene may start, or
    // the real drop below would find the manhole changed.
    dragOnto(ItemIds::BLOWER, "Manhole15", "people");
    EXPECT_FALSE(used(ItemIds::BLOWER)) << "dropped beside the hole";
    dragOnto(ItemIds::BLOWER, "Manhole15", "touch");
    ASSERT_TRUE(used(ItemIds::BLOWER));
    // The layer that covers the picture during the cut-scene: opacity 255 hides the picture fully,
    // 0 leaves it clear.
    auto* white = game()->white;
    ASSERT_NE(white, nullptr);
    // The waits add up from the drop to 2.0, 3.1, 4.1, 7.6, 8.6 and 10.3 s, each just past the
    // step it checks, except the first, which falls before the sound.
    seconds(2.0);
    EXPECT_EQ(played(SoundManager::fileName::CLEANER), 0);
    seconds(1.1);
    EXPECT_EQ(played(SoundManager::fileName::CLEANER), 1);
    EXPECT_EQ(white->getOpacity(), 255) << "black at 3 s";
    EXPECT_TRUE(shownIn("Manhole15", "paper"));
    seconds(1.0);
    EXPECT_FALSE(shownIn("Manhole15", "paper")) << "gone in the black at 4 s";
    seconds(3.5);
    EXPECT_EQ(white->getOpacity(), 0) << "the picture is back at 7.5 s";
    EXPECT_FALSE(shownIn("Manhole15", "toolbox"));
    seconds(1.0);
    EXPECT_TRUE(shownIn("Manhole15", "toolbox"));
    EXPECT_EQ(played(SoundManager::fileName::MANHOLE), 1);
    EXPECT_FALSE(tapPath("GameScene/footer/back")) << "blocked until 10 s";
    seconds(1.7);
    EXPECT_NEAR(scaleIn("Manhole15", "lid"), Manhole15::LID_SCALE, 1e-3);
    EXPECT_EQ(opacityIn("Manhole15", "mogura"), 255);
    EXPECT_EQ(opacityIn("Manhole15", "spanner"), 255);
    // The mole's hand: the sweet potato for the spanner.
    ASSERT_TRUE(tapIn("Manhole15", "touch", 0.2));
    ASSERT_NE(top<MoleHand15>(), nullptr);
    // The trade takes time: the sound comes with the drop, but the sweet potato is used up and the
    // spanner received only during the 2 s that follow.
    dragOnto(ItemIds::SWEET_POTATO, "MoleHand15", "touch");
    EXPECT_EQ(played(SoundManager::fileName::GREATE), 1);
    EXPECT_TRUE(got(ItemIds::SWEET_POTATO) && !used(ItemIds::SWEET_POTATO))
        << "leaves the bar only once the spanner has faded";
    seconds(2.0);
    EXPECT_TRUE(used(ItemIds::SWEET_POTATO));
    EXPECT_TRUE(got(ItemIds::SPANNER));
    closeItemView();
    EXPECT_NE(top<MoleHand15>(), nullptr) << "the close-up stays open";
    back();
    // The manhole stayed open under the hand and has to drop the spanner when it is on top again.
    EXPECT_EQ(opacityIn("Manhole15", "spanner"), 0);
    EXPECT_EQ(opacityIn("Manhole15", "mogura"), 255) << "the mole stays";
    back();
    // A new manhole is built from the progress alone and must look the way the cut-scene left the
    // old one, without playing it again.
    pushOver<Manhole15>();
    EXPECT_NEAR(scaleIn("Manhole15", "lid"), Manhole15::LID_SCALE, 1e-3) << "the end state at once";
    EXPECT_TRUE(shownIn("Manhole15", "toolbox"));
    EXPECT_FALSE(shownIn("Manhole15", "paper"));
    // The hand can still be opened after the trade, now without the spanner.
    ASSERT_TRUE(tapIn("Manhole15", "touch", 0.2));
    EXPECT_EQ(opacityIn("MoleHand15", "spanner"), 0);
    EXPECT_TRUE(faultLines().empty()) << faultLines().front();
}

TEST_F(ManholeTest, WrongEntriesAreNotTakenAndTheFirstButtonWrapsToOneTheOthersToZero) {
    // With the key used and the bus gone, the man stands in for the people and the key is no
    // longer drawn. Both also leave the digits as the only reason for the lock to stay shut.
    openTown<Manhole15>({{ItemIds::BLOWER, ItemIds::DAY_PHONE_BOX_KEY}, {ConditionIds::DAY_BUS_LEFT}});
    EXPECT_FALSE(shownIn("Manhole15", "key"));
    EXPECT_TRUE(shownIn("Manhole15", "man"));
    EXPECT_FALSE(shownIn("Manhole15", "people"));
    openLock();
    const struct {
        const char* what;
        std::vector<int> digits;
    } wrong[] = {
        {"last digit off", {4, 7, 2, 9}},
        {"reversed", {8, 2, 7, 4}},
        {"every button on 9", {9, 9, 9, 9}},
        {"first digit off", {3, 7, 2, 8}},
    };
    for (const auto& c : wrong) {
        SCOPED_TRACE(c.what);
        // The order of the cases matters, as each starts from the digits of the one before. From
        // 9, 9, 9, 9 the last case moves button 1 through 1 and 2 to 3 and stops one press short
        // of the answer's first digit, with the other three already right.
        enter(c.digits);
        seconds(1.0);
        EXPECT_FALSE(complete(ConditionIds::DAY_TOOLBOX_LOCK_SOLVED));
        EXPECT_EQ(ToolboxInput15::currentPasswords, c.digits);
        for (int b = 1; b <= 4; ++b)
            EXPECT_EQ(titleIn(LOCK, std::to_string(b)), std::to_string(c.digits[static_cast<size_t>(b - 1)]));
    }
    // Puts every button on its highest digit, so that a single press shows where it wraps.
    enter({9, 9, 9, 9});
    ASSERT_TRUE(press(LOCK, 1));
    EXPECT_EQ(titleIn(LOCK, "1"), "1") << "button 1 never shows 0";
    for (int b = 2; b <= 4; ++b) {
        ASSERT_TRUE(press(LOCK, b));
        EXPECT_EQ(titleIn(LOCK, std::to_string(b)), "0");
    }
    EXPECT_EQ(played(SoundManager::fileName::CORRECT), 0);
    back();
    EXPECT_NE(top<Toolbox15>(), nullptr);
    ASSERT_TRUE(tapIn("Toolbox15", "touch", 0.2));
    EXPECT_EQ(titleIn(LOCK, "1"), "1") << "the digits are kept across visits";
}

TEST_F(ManholeTest, BeforeTheKeyIsUsedTheAnswerWaitsAndIsTakenWhenTheLockIsNextOpened) {
    // The bus has left here, so the key alone holds the answer back; the bike's lock waits for the
    // bus instead.
    openTown<Manhole15>({{ItemIds::BLOWER}, {ConditionIds::DAY_BUS_LEFT}});
    openLock();
    enter(ToolboxInput15::CORRECT_PASSWORDS);
    seconds(1.0);
    EXPECT_FALSE(complete(ConditionIds::DAY_TOOLBOX_LOCK_SOLVED));
    back();
    // Used through the item manager while the lock is closed. The digits are untouched, so the
    // answer entered earlier is still standing at the next opening.
    ItemManager::getInstance()->getItem(ItemIds::DAY_PHONE_BOX_KEY)->use();
    ASSERT_TRUE(tapIn("Toolbox15", "touch", 0.2));
    ASSERT_NE(top<ToolboxInput15>(), nullptr);
    EXPECT_FALSE(tapPath(lockPath(LOCK, "1"))) << "touches are swallowed while the answer stands";
    seconds(0.3);
    EXPECT_TRUE(complete(ConditionIds::DAY_TOOLBOX_LOCK_SOLVED));
    EXPECT_EQ(ToolboxInput15::currentPasswords, ToolboxInput15::DEFAULT_PASSWORDS);
}

TEST_F(ManholeTest, SolvedTheToolboxOpensByItselfOnceHoldsTheBrushAndLaterOpensWithATap) {
    openTown<Manhole15>({{ItemIds::BLOWER, ItemIds::DAY_PHONE_BOX_KEY}, {ConditionIds::DAY_BUS_LEFT}});
    openLock();
    std::vector<int> almost = ToolboxInput15::CORRECT_PASSWORDS;
    // One below the last digit, so that a single press of button 4 completes the answer and the
    // swallowed tap can be checked right after it.
    almost[3] -= 1;
    enter(almost);
    ASSERT_TRUE(press(LOCK, 4));
    EXPECT_FALSE(tapPath(lockPath(LOCK, "2")));
    seconds(0.3);
    ASSERT_TRUE(complete(ConditionIds::DAY_TOOLBOX_LOCK_SOLVED));
    EXPECT_EQ(played(SoundManager::fileName::CORRECT), 1);
    // At 1.4 s after the answer the lock has popped and the opening is recorded; the open picture
    // and its sound are checked 1 s later.
    seconds(1.1);
    ASSERT_NE(top<Toolbox15>(), nullptr);
    EXPECT_TRUE(complete(ConditionIds::DAY_TOOLBOX_OPENED));
    seconds(1.0);
    EXPECT_TRUE(shownIn("Toolbox15", "open"));
    EXPECT_EQ(played(SoundManager::fileName::OPEN_RANGE), 1);
    seconds(1.0);
    ASSERT_TRUE(tapIn("Toolbox15", "item", 0.5));
    EXPECT_TRUE(got(ItemIds::DAY_BRUSH));
    closeItemView();
    back();
    ASSERT_TRUE(tapIn("Manhole15", "toolbox", 0.2));
    EXPECT_FALSE(shownIn("Toolbox15", "open"));
    ASSERT_TRUE(tapIn("Toolbox15", "touch", 0.2));
    // Once solved, the lock is not pushed again: the tap opens the toolbox at once, and the brush
    // taken earlier is not drawn.
    EXPECT_EQ(top<ToolboxInput15>(), nullptr);
    EXPECT_TRUE(shownIn("Toolbox15", "open"));
    EXPECT_FALSE(shownIn("Toolbox15", "item"));
    EXPECT_TRUE(faultLines().empty()) << faultLines().front();
}

}  // namespace
}  // namespace daytownbike
