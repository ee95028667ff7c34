// The bicycle of the back wall played through the driver: the hub and its three close-ups, the
// cleaner taken from the cage, the saddle fitted and the bicycle gone in the black of a fade with
// the saddle close-up and the hub popped together.

#include "BikeFixture.h"
#include "chapters/day_town/Bicyle16.h"
#include "chapters/day_town/BicyleCage16.h"
#include "chapters/day_town/BicyleSaddle16.h"
#include "chapters/day_town/BicyleTire16.h"
#include "chapters/day_town/KarsunDaytime13_16.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"

namespace daytownbike {
namespace {

using BicycleTest = BikeTest;

// Each test starts the town with a chosen progress, pushes the hub over the room and then checks
// the layer stack, the nodes shown and the item states. The close-ups stack on the hub, so every
// one opened needs its own step back, and the hub's picture follows the progress once it is on top
// again. Fitting the saddle is the exception: it runs as a timed scene with input blocked and
// takes two layers off the stack by itself.
TEST_F(BicycleTest, TheHubOpensItsCloseUpsAndTheCleanerIsTakenFromTheCage) {
    openTown<Bicyle16>({{ItemIds::DAY_PHONE_BOX_KEY}, {}});
    EXPECT_TRUE(shownIn("Bicyle16", "bus")) << "the bus has not left";
    EXPECT_TRUE(shownIn("Bicyle16", "cleaner"));
    ASSERT_TRUE(tapIn("Bicyle16", "tire", 0.2));
    EXPECT_NE(top<BicyleTire16>(), nullptr);
    back();
    ASSERT_TRUE(tapIn("Bicyle16", "case", 0.2));
    ASSERT_NE(top<BicyleCage16>(), nullptr);
    ASSERT_TRUE(tapIn("BicyleCage16", "obj", 0.5));
    EXPECT_TRUE(got(ItemIds::BOARD_CLEANER));
    closeItemView();
    ASSERT_TRUE(tapIn("BicyleCage16", "touch", 0.2));
    EXPECT_NE(top<BicyleTire16>(), nullptr) << "the cage leads on to the tire";
    // Two steps back, because the tire was opened from the cage: the first leaves the tire, the
    // second the cage.
    back();
    back();
    ASSERT_NE(top<Bicyle16>(), nullptr);
    EXPECT_FALSE(shownIn("Bicyle16", "cleaner")) << "redrawn when on top again";
    EXPECT_TRUE(faultLines().empty()) << faultLines().front();
}

TEST_F(BicycleTest, TheBusBehindTheBicycleIsGoneOnceItHasLeft) {
    openTown<Bicyle16>({{ItemIds::DAY_PHONE_BOX_KEY}, {ConditionIds::DAY_BUS_LEFT}});
    EXPECT_FALSE(shownIn("Bicyle16", "bus"));
}

TEST_F(BicycleTest, TheSaddleRidesTheBicycleOffInTheBlackAndPopsTheHubWithIt) {
    // The saddle is in the bar from the start, and the red brush is there to be refused.
    openTown<Bicyle16>({{ItemIds::DAY_PHONE_BOX_KEY}, {ConditionIds::DAY_BUS_LEFT}},
                       {ItemIds::BOARD_CLEANER, ItemIds::SADDLE, ItemIds::DAY_RED_BRUSH});
    ASSERT_TRUE(tapIn("Bicyle16", "saddle", 0.2));
    ASSERT_NE(top<BicyleSaddle16>(), nullptr);
    dragOnto(ItemIds::DAY_RED_BRUSH, "BicyleSaddle16", "touch");
    EXPECT_FALSE(used(ItemIds::DAY_RED_BRUSH)) << "another item fits nothing";
    EXPECT_EQ(opacityIn("BicyleSaddle16", "saddle"), 0);
    // Counted with the saddle close-up on top of the hub, so losing both gives before - 2.
    const size_t before = depth();
    hold(ItemIds::SADDLE);
    engine::Driver::Result result =
        engine::Driver().drag(slotPoint(ItemIds::SADDLE), pathIn("BicyleSaddle16", "touch"), 12);
    ASSERT_TRUE(result) << result.message;
    // Stepping one frame at a time, for 2 s at most, stops on the frame in which the saddle counts
    // as used. The waits below are therefore measured from the drop to within a frame: 1.1, 3.1,
    // 3.7, 3.9 and 5.4 s.
    for (int frame = 0; frame < 120 && !used(ItemIds::SADDLE); ++frame) seconds(1.0 / 60);
    ASSERT_TRUE(used(ItemIds::SADDLE));
    EXPECT_FALSE(buttonsShown());
    seconds(1.1);
    EXPECT_EQ(opacityIn("BicyleSaddle16", "saddle"), 255) << "faded in over 1 s";
    EXPECT_FALSE(tapPath("GameScene/footer/back")) << "input is blocked";
    seconds(2.0);
    EXPECT_EQ(played(SoundManager::fileName::BICYCLE_BELL), 0);
    seconds(0.6);
    EXPECT_EQ(played(SoundManager::fileName::BICYCLE_BELL), 1) << "in the black, 3.5 s after the drop";
    seconds(0.2);
    EXPECT_EQ(depth(), before - 2) << "the saddle close-up and the hub leave together";
    // With the hub gone too, the room itself is the current layer.
    EXPECT_NE(dynamic_cast<KarsunDaytime13_16*>(game()->getCurrentObjectLayer()), nullptr);
    seconds(1.5);
    EXPECT_TRUE(buttonsShown()) << "the picture is back at 5 s";
    EXPECT_TRUE(faultLines().empty()) << faultLines().front();
}

}  // namespace
}  // namespace daytownbike
