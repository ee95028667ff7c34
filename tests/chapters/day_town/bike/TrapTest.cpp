// The trap by the fence, the table, the lantern and the man on the telephone, played through the
// driver: the sweet potato taken before the spanner opens the trap, the steak put in, and each
// close-up redrawn from progress on a later visit.

#include "BikeFixture.h"
#include "chapters/day_town/Chouchin16.h"
#include "chapters/day_town/Phone16.h"
#include "chapters/day_town/Table16.h"
#include "chapters/day_town/Trap16.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"

namespace daytownbike {
namespace {

using TrapTest = BikeTest;

// Both items are in the bag from the start, so each refused drop comes from the state of the trap
// and not from a lacking item.
TEST_F(TrapTest, TheSpannerWaitsForTheSweetPotatoThenOpensTheTrapAndTheSteakGoesIn) {
    openTown<Trap16>({}, {ItemIds::SPANNER, ItemIds::STEAK});
    EXPECT_EQ(opacityIn("Trap16", "close"), 255);
    EXPECT_EQ(opacityIn("Trap16", "steak"), 0);
    EXPECT_TRUE(shownIn("Trap16", "biycle"));
    dragOnto(ItemIds::SPANNER, "Trap16", "touch");
    EXPECT_FALSE(used(ItemIds::SPANNER)) << "the sweet potato still lies beside the trap";
    dragOnto(ItemIds::STEAK, "Trap16", "touch");
    EXPECT_FALSE(used(ItemIds::STEAK)) << "the trap is shut";
    ASSERT_TRUE(tapIn("Trap16", "imo", 0.5));
    EXPECT_TRUE(got(ItemIds::SWEET_POTATO));
    closeItemView();
    // Clears the sounds recorded so far, so that the counts of 1 below cover only the opening of
    // the trap.
    engine::AudioEngine::getInstance().clearPlayed();
    dragOnto(ItemIds::SPANNER, "Trap16", "touch");
    ASSERT_TRUE(used(ItemIds::SPANNER));
    EXPECT_EQ(played(SoundManager::fileName::GREATE), 1);
    EXPECT_FALSE(tapPath("GameScene/footer/back")) << "input is blocked while the trap opens";
    seconds(1.0);
    EXPECT_EQ(played(SoundManager::fileName::WATER_CLOSE), 1);
    EXPECT_EQ(opacityIn("Trap16", "close"), 255) << "the door goes at 2 s";
    // 1.0 + 1.1 = 2.1 s after the drop, just past the door's 2 s. The further second below reaches
    // 3.1 s, when "action" must have gone too, and only then is the steak dropped.
    seconds(1.1);
    EXPECT_EQ(opacityIn("Trap16", "close"), 0);
    EXPECT_EQ(played(SoundManager::fileName::OPEN_RANGE), 1);
    seconds(1.0);
    EXPECT_EQ(opacityIn("Trap16", "action"), 0);
    dragOnto(ItemIds::STEAK, "Trap16", "touch");
    ASSERT_TRUE(used(ItemIds::STEAK));
    seconds(1.1);
    EXPECT_EQ(opacityIn("Trap16", "steak"), 255);
    // A newly built trap must take its open door, the steak and the missing sweet potato from
    // progress, with no wait for any animation.
    back();
    pushOver<Trap16>();
    EXPECT_EQ(opacityIn("Trap16", "close"), 0) << "open at once on a later visit";
    EXPECT_EQ(opacityIn("Trap16", "steak"), 255);
    EXPECT_FALSE(shownIn("Trap16", "imo"));
    EXPECT_TRUE(faultLines().empty()) << faultLines().front();
}

// The used saddle alone stands for the bicycle's departure; no condition is set.
TEST_F(TrapTest, TheBicycleBehindTheTrapIsGoneOnceItHasLeft) {
    openTown<Trap16>({{ItemIds::SADDLE}, {}});
    EXPECT_FALSE(shownIn("Trap16", "biycle"));
}

// The saddle is given as used because the table can be reached only once the bicycle is gone.
TEST_F(TrapTest, TheTableHoldsTheBananaTheLanternTheBusAndThePhoneIsAPicture) {
    openTown<Table16>({{ItemIds::SADDLE}, {}});
    ASSERT_TRUE(tapIn("Table16", "item", 0.5));
    EXPECT_TRUE(got(ItemIds::BANANA));
    closeItemView();
    back();
    pushOver<Table16>();
    EXPECT_FALSE(shownIn("Table16", "item"));
    back();
    pushOver<Chouchin16>();
    EXPECT_TRUE(shownIn("Chouchin16", "bus"));
    back();
    // Sets the condition directly instead of playing the departure; the lantern pushed next must
    // then show no bus.
    ProgressManager::getInstance()->complateCondition(ConditionIds::DAY_BUS_LEFT);
    pushOver<Chouchin16>();
    EXPECT_FALSE(shownIn("Chouchin16", "bus"));
    back();
    EXPECT_NE(pushOver<Phone16>(), nullptr);
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(faultLines().empty()) << faultLines().front();
}

}  // namespace
}  // namespace daytownbike
