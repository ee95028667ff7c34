// The cooler box and the buried heel played as a player does: the box's lock through its buttons
// once the heel has been given to the woman, the knife taken, the scoop dropped on the sand.

#include "LeftFixture.h"
#include "chapters/beach/CoolerBox19.h"
#include "chapters/beach/HeelFloor19.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"

namespace lefttest {
namespace {

using CoolerHeelTest = LeftTest;

// The lock needs both the right digits and the used heel. Digits entered too early are kept, and
// the next opening checks them again, so the player need not press anything once the heel is
// given.
TEST_F(CoolerHeelTest, AnswerBeforeTheHeelWaitsAndSolvesOnTheNextOpeningAfterIt) {
    startBeach();
    pushOver<CoolerBox19>();
    ASSERT_TRUE(tapIn("CoolerBox19", "touch", 0.3));
    ASSERT_EQ(topName(), "CoolerBoxInput19");
    ASSERT_NO_FATAL_FAILURE(setDigits("CoolerBoxInput19", CoolerBoxInput19::CORRECT_PASSWORDS));
    seconds(1.0);
    // The digits are right, but with the heel missing nothing may be recorded and the lock must
    // not block the way out.
    EXPECT_FALSE(complete(ConditionIds::BEACH_COOLER_BOX_LOCK_SOLVED));
    back(0.4);
    ASSERT_EQ(topName(), "CoolerBox19") << "the back button works while the heel is missing";
    EXPECT_EQ(CoolerBoxInput19::currentPasswords, CoolerBoxInput19::CORRECT_PASSWORDS);

    // Marks the heel as used directly, in place of playing the scene with the woman.
    ItemManager::getInstance()->getItem(ItemIds::HEEL)->use();
    // No digit is pressed this time. The check runs 0.3 s after the lock opens: not solved at 0.25
    // s, solved at 0.4 s.
    ASSERT_TRUE(tapIn("CoolerBox19", "touch", 0.25));
    EXPECT_FALSE(complete(ConditionIds::BEACH_COOLER_BOX_LOCK_SOLVED));
    seconds(0.15);
    EXPECT_TRUE(savedComplete(ConditionIds::BEACH_COOLER_BOX_LOCK_SOLVED));
    seconds(1.0);
    ASSERT_EQ(topName(), "CoolerBox19");
    EXPECT_TRUE(savedComplete(ConditionIds::BEACH_COOLER_BOX_OPENED));
    seconds(1.1);
    EXPECT_TRUE(shownIn("CoolerBox19", "open"));
    seconds(1.0);
    ASSERT_NO_FATAL_FAILURE(takeItem("CoolerBox19", "item", ItemIds::BEACH_KNIFE));
    back(0.4);
    // A new visit starts shut and opens on a tap, now empty because the knife is got.
    pushOver<CoolerBox19>();
    EXPECT_FALSE(shownIn("CoolerBox19", "open"));
    ASSERT_TRUE(tapIn("CoolerBox19", "touch", 0.3));
    EXPECT_TRUE(shownIn("CoolerBox19", "open"));
    EXPECT_FALSE(shownIn("CoolerBox19", "item"));
}

// An ordinary pick-up is refused when the bar is full, and the knife must stay in the box to be
// fetched later. Compare the camera's trade, which frees a slot of its own.
TEST_F(CoolerHeelTest, FullBarLeavesTheKnifeInTheBox) {
    openBeach<CoolerBox19>({{}, {ConditionIds::BEACH_COOLER_BOX_LOCK_SOLVED, ConditionIds::BEACH_COOLER_BOX_OPENED}});
    ASSERT_NO_FATAL_FAILURE(fillBar());
    ASSERT_TRUE(tapIn("CoolerBox19", "touch", 0.3));
    ASSERT_TRUE(tapIn("CoolerBox19", "item", 0.5));
    EXPECT_TRUE(fullBarWarning());
    EXPECT_FALSE(got(ItemIds::BEACH_KNIFE));
    EXPECT_TRUE(shownIn("CoolerBox19", "item"));
}

// The scoop's two uses: here and the buried toolbox (2121); the second spends it.
struct DigCase {
    const char* name;
    // True records the toolbox as dug before the scene, which makes the heel the scoop's second
    // use; it is also the value expected for the scoop being used.
    bool toolboxFirst;
};
const DigCase DIG_CASES[] = {{"heel first: the scoop stays for the toolbox", false},
                             {"toolbox first: the heel spends the scoop", true}};

// The scoop must last for both digs in either order. Spending it at the first one would leave the
// other out of reach.
TEST_F(CoolerHeelTest, ScoopDigsTheHeelOutAndIsSpentOnlyAsItsSecondUse) {
    for (const DigCase& c : DIG_CASES) {
        SCOPED_TRACE(c.name);
        playtest::Progress progress;
        if (c.toolboxFirst) progress.completed.push_back(ConditionIds::SAND_TOOLBOX_DUG);
        startBeach(progress, {ItemIds::SCOOP});
        pushOver<HeelFloor19>();
        EXPECT_EQ(opacityIn("HeelFloor19", "half"), 255);
        ASSERT_NO_FATAL_FAILURE(useOn(ItemIds::SCOOP, "HeelFloor19", "touch", true,
                                      [] { return opacityIn("HeelFloor19", "action") > 0; }));
        EXPECT_TRUE(played(SoundManager::fileName::SCOOP));
        EXPECT_FALSE(buttonsShown());
        // Halfway through the dig: the half-buried picture is fading out and the whole heel fading
        // in, but the item is not given yet. It is given by 2.5 + 1.6 = 4.1 s.
        seconds(2.5);
        EXPECT_LT(opacityIn("HeelFloor19", "half"), 255);
        EXPECT_GT(opacityIn("HeelFloor19", "item"), 0);
        EXPECT_FALSE(got(ItemIds::HEEL_BROKEN));
        seconds(1.6);
        EXPECT_TRUE(savedGot(ItemIds::HEEL_BROKEN));
        EXPECT_EQ(used(ItemIds::SCOOP), c.toolboxFirst);
        EXPECT_EQ(savedUsed(ItemIds::SCOOP), c.toolboxFirst);
        closeItemView();
        EXPECT_TRUE(buttonsShown());
        back(0.4);
        pushOver<HeelFloor19>();
        // The new layer is drawn from the heel being got, so the half-buried picture is gone from
        // the start.
        EXPECT_EQ(opacityIn("HeelFloor19", "half"), 0);
        if (!c.toolboxFirst) {
            // Dug already: the scoop does nothing here any more.
            ASSERT_NO_FATAL_FAILURE(dragOnto(ItemIds::SCOOP, "HeelFloor19", "touch"));
            // Waits long enough for a dig to show its "action" picture, which appears right at the
            // start of a real one.
            seconds(1.5);
            EXPECT_EQ(opacityIn("HeelFloor19", "action"), 0);
            EXPECT_FALSE(used(ItemIds::SCOOP));
        }
        restart();
    }
}

TEST_F(CoolerHeelTest, SecondDropDuringTheDigDoesNothing) {
    startBeach({}, {ItemIds::SCOOP});
    HeelFloor19* heel = pushOver<HeelFloor19>();
    ASSERT_NO_FATAL_FAILURE(select(ItemIds::SCOOP));
    ASSERT_TRUE(tapIn("HeelFloor19", "touch", 0.5));
    EXPECT_FALSE(heel->canMix());
    // Calls mix() without asking canMix(), so the refusal has to come from mix() as well. The wait
    // then reaches 4.5 s, past the end of the first dig, and one SCOOP sound proves there was no
    // second.
    heel->mix();
    seconds(4.0);
    EXPECT_TRUE(got(ItemIds::HEEL_BROKEN));
    EXPECT_EQ(played(SoundManager::fileName::SCOOP), 1);
}

}  // namespace
}  // namespace lefttest
