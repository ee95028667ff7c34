// The parasol of view 20 played from its close-up over the room: the red cooler box opened with
// its bars and the tennis ball taken, the float ring that shows the answer, the pug that barks
// and, once the ball has been thrown, the camera under it.

#include "BackFixture.h"
#include "chapters/beach/CoolerBoxRed20.h"
#include "chapters/beach/CoolerBoxRedInput20.h"
#include "chapters/beach/Parasol20.h"
#include "chapters/beach/ParasolPug20.h"
#include "chapters/beach/ParasolUkiwa20.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"

namespace backtest {
namespace {

using SM = SoundManager::fileName;
const char* const PARASOL = "Parasol20";
const char* const PUG = "ParasolPug20";
const char* const BOX = "CoolerBoxRed20";
const char* const LOCK = "CoolerBoxRedInput20";

using ParasolTest = BackTest;

// The lock and the box run on their own timing, so each wait here steps just past one stage:
// solved within 0.4 s of the bars, the box back on top with its opening recorded by 1.5 s, the
// ball takeable by 2.6 s.
TEST_F(ParasolTest, TheFloatRingShowsTheAnswerAndTheRedBoxOpensOnTheBall) {
    openBeach<Parasol20>();
    ASSERT_TRUE(tapIn(PARASOL, "ukiwa", 0.3));
    ASSERT_TRUE(onTop("ParasolUkiwa20"));
    EXPECT_TRUE(shownIn("ParasolUkiwa20", "ring")) << "the clue";
    back(0.3);
    ASSERT_TRUE(tapIn(PARASOL, "box", 0.3));
    ASSERT_TRUE(onTop(BOX));
    ASSERT_TRUE(tapIn(BOX, "touch", 0.3));
    ASSERT_TRUE(onTop(LOCK));
    enterBars(LOCK, CoolerBoxRedInput20::CORRECT_BAR_LIST);
    seconds(0.4);
    EXPECT_TRUE(complete(ConditionIds::RED_COOLER_BOX_LOCK_SOLVED));
    seconds(1.1);
    ASSERT_TRUE(onTop(BOX));
    EXPECT_TRUE(complete(ConditionIds::RED_COOLER_BOX_OPENED));
    seconds(1.1);
    ASSERT_TRUE(takeable(BOX, "item"));
    ASSERT_TRUE(tapIn(BOX, "item", 0.6));
    EXPECT_TRUE(got(ItemIds::TENNIS_BALL));
    closeItemView();
    {
        SCOPED_TRACE("the box opened again");
        // Going back and tapping the box again pushes a new visit. The recorded opening lets the
        // first tap open the box without the lock, but the lid is still drawn shut until that tap.
        back(0.3);
        ASSERT_TRUE(tapIn(PARASOL, "box", 0.3));
        EXPECT_FALSE(shownIn(BOX, "open")) << "drawn shut";
        ASSERT_TRUE(tapIn(BOX, "touch", 0.3));
        EXPECT_TRUE(onTop(BOX)) << "no lock any more";
        EXPECT_TRUE(shownIn(BOX, "open"));
        EXPECT_FALSE(shownIn(BOX, "item")) << "empty";
    }
    EXPECT_TRUE(faultLines().empty());
}

TEST_F(ParasolTest, ThePugBarksAtMostOnceASecondAndHidesTheCamera) {
    openBeach<Parasol20>();
    EXPECT_TRUE(shownIn(PARASOL, "pug"));
    EXPECT_TRUE(shownIn(PARASOL, "camera")) << "the camera shows beside the pug";
    ASSERT_TRUE(tapIn(PARASOL, "sheet", 0.3));
    ASSERT_TRUE(onTop(PUG));
    // The parasol view draws the camera at this point and the pug's close-up does not, so the two
    // views are checked separately.
    EXPECT_FALSE(shownIn(PUG, "camera")) << "not to be picked up while the pug lies on it";
    for (int tap = 0; tap < 5; ++tap) {
        // The taps go to the spot's path without an assertion, because those made while the spot
        // is hidden are expected to do nothing.
        tapPath(pathIn(PUG, "touch"));
        seconds(0.3);
    }
    EXPECT_EQ(played(SM::PUG), 2) << "taps 0.3 s apart: a bark at 0 s and one at 1.2 s, the spot hidden between";
    EXPECT_FALSE(shownIn(PUG, "touch"));
    // The loop ends at 1.5 s, 0.3 s after the second bark, with the spot still hidden. One more
    // second brings the clock to 2.5 s, 1.3 s after that bark, and the spot is back.
    seconds(1.0);
    EXPECT_TRUE(shownIn(PUG, "touch"));
}

TEST_F(ParasolTest, OnceTheBallIsThrownThePugIsGoneAndTheCameraCanBeTaken) {
    // The first list of the progress holds used items, the second completed conditions. The ball
    // has to be used, not merely held, for the pug to be gone.
    openBeach<Parasol20>({{ItemIds::TENNIS_BALL}, {}});
    EXPECT_FALSE(shownIn(PARASOL, "pug"));
    EXPECT_TRUE(shownIn(PARASOL, "camera"));
    ASSERT_TRUE(tapIn(PARASOL, "sheet", 0.3));
    EXPECT_FALSE(shownIn(PUG, "pug"));
    EXPECT_FALSE(shownIn(PUG, "touch"));
    ASSERT_TRUE(takeable(PUG, "camera"));
    ASSERT_TRUE(tapIn(PUG, "camera", 0.6));
    EXPECT_TRUE(got(ItemIds::CAMERA));
    closeItemView();
    back(0.3);
    EXPECT_FALSE(shownIn(PARASOL, "pug"));
    EXPECT_FALSE(shownIn(PARASOL, "camera"));
    // The sheet still responds after the camera is taken, so the pug's close-up must also leave
    // the camera out when it is entered again.
    ASSERT_TRUE(tapIn(PARASOL, "sheet", 0.3));
    EXPECT_FALSE(shownIn(PUG, "camera"));
    EXPECT_TRUE(faultLines().empty());
}

}  // namespace
}  // namespace backtest
