// View 14's elephant, suitcases, camera and cooler box played through as a player does, from the
// progress their chapter path gives them: taps by node path, items dragged from the bar, the locks
// through their buttons. The room's spots are the room's; their close-ups are pushed over it as
// the spots do.

#include "ElephFixture.h"
#include "chapters/day_town/CoolerBox14.h"
#include "chapters/day_town/CoolerBoxInput14.h"
#include "chapters/day_town/ElephantView14.h"
#include "chapters/day_town/MapView14.h"
#include "chapters/day_town/WomanFoot14.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"

namespace elephtest {
namespace {

using GroupPlayTest = ElephTest;

TEST_F(GroupPlayTest, CameraPosesTheWomanUntilTheTipIsTaken) {
    startTown();
    pushOver<Camera14>();
    ASSERT_TRUE(tapIn("Camera14", "touch", 0.6));
    EXPECT_TRUE(shownIn("Camera14", "1"));
    ASSERT_TRUE(tapIn("Camera14", "touch", 0.6));
    ASSERT_TRUE(tapIn("Camera14", "touch", 0.6));
    // Each shot adds one to the pose, so three taps go 0, 1, 2, 3. The pose is a static that the
    // woman's close-up reads as well, which is how the camera affects what is shown there.
    EXPECT_EQ(Camera14::Pose, 3);
    EXPECT_TRUE(shownIn("Camera14", "3"));
    EXPECT_FALSE(shownIn("Camera14", "2"));
    back(0.4);

    pushOver<WomanFoot14>();
    // The node's number is one above the pose: pose 3 is drawn by pose4.
    EXPECT_TRUE(shownIn("WomanFoot14", "pose4"));
    EXPECT_FALSE(shownIn("WomanFoot14", "item")) << "the tip in view is the lower pose's";
    // The tip hangs under the pose's node, hence the path. A fatal failure inside a helper ends
    // only the helper, so the wrapper is needed to stop the test too.
    ASSERT_NO_FATAL_FAILURE(takeItem("WomanFoot14", "pose4/item", 1066));
    back(0.4);

    pushOver<Camera14>();
    EXPECT_FALSE(shownIn("Camera14", "touch")) << "the camera cannot be pressed once the tip is taken";
    // The last pose stays drawn although the camera no longer takes taps.
    EXPECT_TRUE(shownIn("Camera14", "3"));
}

TEST_F(GroupPlayTest, TomatoUnderTheFootThenTheBrushInTheKetchupThenTheMansSuitcase) {
    // Only the tomato (1079) and the brush (1077) are in the bar, and nothing has been used yet.
    startTown({}, {1079, 1077});
    pushOver<ElephantView14>();
    EXPECT_TRUE(shownIn("ElephantView14", "up"));
    EXPECT_FALSE(shownIn("ElephantView14", "ketchup"));
    ASSERT_TRUE(tapIn("ElephantView14", "foot", 0.4));
    ASSERT_EQ(topName(), "ElephantFoot14");

    // A plain tap lowers the foot with a thud, a second raises it silently.
    ASSERT_TRUE(tapIn("ElephantFoot14", "touch", 0.3));
    EXPECT_FALSE(shownIn("ElephantFoot14", "up"));
    EXPECT_TRUE(played(SoundManager::fileName::BOMB));
    // Forgets the thud of the first tap, so that the silence of the second can be checked.
    engine::AudioEngine::getInstance().clearPlayed();
    ASSERT_TRUE(tapIn("ElephantFoot14", "touch", 0.3));
    EXPECT_TRUE(shownIn("ElephantFoot14", "up"));
    EXPECT_FALSE(played(SoundManager::fileName::BOMB));

    // The two taps above have left the foot raised again, which the tomato needs: on a lowered
    // foot it is refused.
    ASSERT_NO_FATAL_FAILURE(dropOn(1079, "ElephantFoot14", "touch"));
    seconds(2.1);
    EXPECT_TRUE(shownIn("ElephantFoot14", "ketchup"));
    EXPECT_FALSE(shownIn("ElephantFoot14", "up"));
    EXPECT_TRUE(played(SoundManager::fileName::INK));

    // The brush is used up once it has been dipped, as its picture fades in first.
    ASSERT_NO_FATAL_FAILURE(
        useOn(1077, "ElephantFoot14", "touch", true, [] { return opacityIn("ElephantFoot14", "action") > 0; }));
    // The drop is known by the fading picture, as the brush is not used up yet. Waiting for its
    // use instead would miss the start of the dip.
    EXPECT_FALSE(used(ItemIds::DAY_BRUSH));
    seconds(2.3);
    EXPECT_TRUE(used(ItemIds::DAY_BRUSH));
    EXPECT_TRUE(got(ItemIds::DAY_RED_BRUSH));
    // Checks the saved progress as well as the running one, so the red brush would still be there
    // after a restart.
    EXPECT_TRUE(savedGot(ItemIds::DAY_RED_BRUSH));
    closeItemView();

    ASSERT_NO_FATAL_FAILURE(backTo("ElephantView14"));
    // The hub was left with the foot raised and has to show the squashed tomato on the return.
    EXPECT_TRUE(shownIn("ElephantView14", "ketchup"));
    EXPECT_FALSE(shownIn("ElephantView14", "up"));
    EXPECT_TRUE(shownIn("ElephantView14", "blanket")) << "the man's suitcase's clue";

    ASSERT_TRUE(tapIn("ElephantView14", "suitcase", 0.4));
    ASSERT_TRUE(tapIn("SuitcaseYellowMan14", "touch", 0.4));
    ASSERT_EQ(topName(), "SuitcaseYellowManInput14");
    // Each button is pressed until its bar shows the wanted state, starting from the default bars
    // that SetUp restores.
    ASSERT_NO_FATAL_FAILURE(setBars("SuitcaseYellowManInput14", SuitcaseYellowManInput14::CORRECT_BAR_LIST));
    // Covers both the solve and the lock closing itself, which brings the suitcase back on top.
    seconds(1.5);
    ASSERT_EQ(topName(), "SuitcaseYellowMan14");
    EXPECT_TRUE(savedComplete(ConditionIds::DAY_MAN_SUITCASE_LOCK_SOLVED));
    // The bars are a static too, and the solve puts them back to their start.
    EXPECT_EQ(SuitcaseYellowManInput14::currentBarList, SuitcaseYellowManInput14::DEFAULT_BAR_LIST);
    // The suitcase opens by itself about a second after the lock has gone, with no further tap.
    seconds(1.1);
    EXPECT_TRUE(shownIn("SuitcaseYellowMan14", "open"));
    ASSERT_NO_FATAL_FAILURE(takeItem("SuitcaseYellowMan14", "item", 1062));
    EXPECT_TRUE(savedComplete(ConditionIds::DAY_MAN_SUITCASE_OPENED));
}

TEST_F(GroupPlayTest, MapSuitcaseOnceTheBusHasLeft) {
    // The red brush (1078) is used and the bus has left (2115). Without the second, the right bars
    // would leave this lock unsolved.
    startTown({{1078}, {2115}});
    pushOver<MapView14>();
    EXPECT_TRUE(shownIn("MapView14", "map")) << "the suitcase's clue";
    ASSERT_TRUE(tapIn("MapView14", "touch", 0.4));
    ASSERT_TRUE(tapIn("SuitcaseYellow14", "touch", 0.4));
    ASSERT_NO_FATAL_FAILURE(setBars("SuitcaseYellowInput14", SuitcaseYellowInput14::CORRECT_BAR_LIST));
    // One wait for both steps that the man's suitcase takes in 1.5 s and 1.1 s: the lock closing
    // and the suitcase opening.
    seconds(2.6);
    ASSERT_EQ(topName(), "SuitcaseYellow14");
    ASSERT_NO_FATAL_FAILURE(takeItem("SuitcaseYellow14", "item", 1074));
    EXPECT_TRUE(savedComplete(ConditionIds::DAY_YELLOW_SUITCASE_LOCK_SOLVED));
    EXPECT_TRUE(savedComplete(ConditionIds::DAY_YELLOW_SUITCASE_OPENED));
}

TEST_F(GroupPlayTest, CoolerBoxFromThePizzaSlicesSpendsTheLift) {
    // The lock needs both parts of this progress: the pizza cut (1072 used) and the lift (1084) in
    // hand. With either one absent the same keys do nothing.
    startTown({{1072}, {}}, {1084});
    pushOver<CoolerBox14>();
    EXPECT_TRUE(shownIn("CoolerBox14", "up"));
    EXPECT_FALSE(shownIn("CoolerBox14", "open_cardboard"));
    ASSERT_TRUE(tapIn("CoolerBox14", "touch", 0.4));
    ASSERT_EQ(topName(), "CoolerBoxInput14");
    // Each press waits 0.15 s, as a key is away for 0.1 s after it and a repeated key would be
    // missed.
    ASSERT_NO_FATAL_FAILURE(pressCoolerRun(CoolerBoxInput14::CORRECT_ARRAY));
    seconds(1.5);
    ASSERT_EQ(topName(), "CoolerBox14");
    // The player does not drag the lift anywhere: solving the lock is what uses it up.
    EXPECT_TRUE(used(ItemIds::PIZZA_LIFT));
    EXPECT_TRUE(savedComplete(ConditionIds::DAY_COOLER_BOX_LOCK_SOLVED));
    seconds(1.1);
    // This is the tomato that the elephant's foot squashes, so the cooler box comes before the
    // foot in play.
    ASSERT_NO_FATAL_FAILURE(takeItem("CoolerBox14", "item", 1079));
    EXPECT_TRUE(savedGot(ItemIds::TOMATO));
}

}  // namespace
}  // namespace elephtest
