// The street beyond the square and the figures by it, played through taps and bar drags: the
// balloons popped in one visit, the elephant's heel part, the pug brought over with the chicken,
// the brush dipped in the ketchup, and what the street shows afterwards.

#include "StreetFixture.h"
#include "chapters/night_town/Balloons2.h"
#include "chapters/night_town/ElephantNose2.h"
#include "chapters/night_town/HotelEntrance2.h"
#include "chapters/night_town/Ketchap2.h"
#include "chapters/night_town/Man2.h"
#include "chapters/night_town/OverThere2.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"

namespace streettest {
namespace {

// The close-up names its balloons by bare number and their tap spots by prefix, so balloon(3)
// gives "3" and area(3) gives "touch_3".
std::string balloon(int i) { return std::to_string(i); }
std::string area(int i) { return "touch_" + std::to_string(i); }

// Starts from an empty record, so the girl still stands in the way and two different spots must
// lead to the same balloons. SixthBalloonTest taps the same "touch" spot after she has left and
// expects the hotel instead.
TEST_F(StreetTest, TheGirlAndTheTouchBothOpenTheBalloonsAndTheElephantGivesTheHeelPart) {
    openOver<OverThere2>();
    EXPECT_FALSE(shownIn("OverThere2", "road"));
    ASSERT_TRUE(tapIn("OverThere2", "girl"));
    EXPECT_NE(top<Balloons2>(), nullptr);
    back();
    ASSERT_TRUE(tapIn("OverThere2", "touch"));
    EXPECT_NE(top<Balloons2>(), nullptr) << "the hotel is behind the girl";
    back();
    ASSERT_TRUE(tapIn("OverThere2", "elephant", 1.0));
    ASSERT_NE(top<ElephantNose2>(), nullptr);
    ASSERT_TRUE(tapIn("ElephantNose2", "item", 1.0));
    EXPECT_TRUE(got(ItemIds::HEEL_PARTS));
    closeItemView();
    // Opacity is read here because a faded node can still count as visible.
    EXPECT_EQ(opacityIn("ElephantNose2", "item"), 0) << "the pick-up faded";
}

// Popped balloons belong to one opening of the close-up: five pops leave no condition behind, and
// coming back starts again from six.
TEST_F(StreetTest, BalloonsIgnoreTapsWithoutTheNeedleAndForgetAPartialVisit) {
    openOver<OverThere2>({}, {ItemIds::NEEDLE});
    ASSERT_TRUE(tapIn("OverThere2", "girl"));
    // The needle is in the bar but not selected. The 1.5 s wait is longer than the 1 s a pop
    // takes, so a pop started by this tap would show.
    ASSERT_TRUE(tapIn("Balloons2", area(1), 1.5));
    EXPECT_TRUE(shownIn("Balloons2", balloon(1))) << "no item held";
    select(ItemIds::NEEDLE);
    // Stops at five because the sixth pop completes the condition and closes the layer. Each round
    // checks at 0.5 s, before the pop, and at 0.5 + 0.7 = 1.2 s, after it.
    for (int i = 1; i <= 5; ++i) {
        ASSERT_TRUE(tapIn("Balloons2", area(i), 0.5));
        EXPECT_TRUE(shownIn("Balloons2", balloon(i))) << "pops 1 s after the tap";
        seconds(0.7);
        EXPECT_FALSE(shownIn("Balloons2", balloon(i)));
        // The tap spot goes with its balloon, so the same balloon cannot be tapped and counted
        // twice.
        EXPECT_FALSE(shownIn("Balloons2", area(i)));
    }
    EXPECT_EQ(played(SoundManager::fileName::CRACKER), 5);
    EXPECT_FALSE(complete(ConditionIds::BALLOONS_POPPED));
    back();
    ASSERT_TRUE(tapIn("OverThere2", "girl"));
    for (int i = 1; i <= 6; ++i) EXPECT_TRUE(shownIn("Balloons2", balloon(i))) << "all six again, balloon " << i;
}

// The sixth pop completes the girl's task; the needle leaves only with the second of its uses.
class SixthBalloonTest : public StreetTest, public ::testing::WithParamInterface<bool> {};

// The needle has two uses, these balloons and the one on the elephant's trunk. With the parameter
// true the trunk is already done, so this use is the second and the needle is spent; with false it
// must stay in the bar.
TEST_P(SixthBalloonTest, TheSixthBalloonSendsTheGirlAwayAndOpensTheWayToTheHotel) {
    const bool noseDone = GetParam();
    playtest::Progress progress;
    if (noseDone) progress.completed.push_back(ConditionIds::TRUNK_BALLOON_POPPED);
    openOver<OverThere2>(progress, {ItemIds::NEEDLE});
    ASSERT_TRUE(tapIn("OverThere2", "girl"));
    select(ItemIds::NEEDLE);
    // Waiting 1.2 s after each tap lets that pop finish before the next, so exactly one balloon is
    // left for the drag.
    for (int i = 1; i <= 5; ++i) ASSERT_TRUE(tapIn("Balloons2", area(i), 1.2));
    // The last one by a drag from the bar onto its area.
    dragOnto(ItemIds::NEEDLE, "Balloons2", area(6));
    // Checked before the long wait below: the record is made while the girl is still leaving, not
    // when the layer closes.
    EXPECT_TRUE(complete(ConditionIds::BALLOONS_POPPED));
    EXPECT_EQ(used(ItemIds::NEEDLE), noseDone);
    EXPECT_FALSE(buttonsShown()) << "input held while the girl leaves";
    seconds(4.5);
    ASSERT_NE(top<OverThere2>(), nullptr) << "the balloons left by themselves";
    EXPECT_FALSE(shownIn("OverThere2", "girl"));
    EXPECT_TRUE(shownIn("OverThere2", "road"));
    ASSERT_TRUE(tapIn("OverThere2", "touch"));
    EXPECT_NE(top<HotelEntrance2>(), nullptr);
}

// Bool() runs the test with false and then true, so both orders of the needle's two uses are
// covered.
INSTANTIATE_TEST_SUITE_P(NosePoppedBefore, SixthBalloonTest, ::testing::Bool());

// The pug is drawn twice, as "pug_over" across the way and "pug" beside the man, and the move
// swaps their opacities from 255 and 0 to 0 and 255.
TEST_F(StreetTest, TheChickenBringsThePugOverAndTheStreetLosesIt) {
    openOver<Man2>({}, {ItemIds::FRIED_CHICKEN});
    EXPECT_EQ(opacityIn("Man2", "pug_over"), 255);
    EXPECT_EQ(opacityIn("Man2", "pug"), 0);
    EXPECT_TRUE(shownIn("Man2", "girl"));
    ASSERT_TRUE(tapIn("Man2", "touch", 0.5));
    EXPECT_FALSE(used(ItemIds::FRIED_CHICKEN)) << "a tap with nothing held";
    dragOnto(ItemIds::FRIED_CHICKEN, "Man2", "touch");
    EXPECT_TRUE(used(ItemIds::FRIED_CHICKEN));
    // The chicken is recorded as used before the animation, so the pictures are compared only
    // after it has had 3.2 s to end.
    seconds(3.2);
    EXPECT_EQ(opacityIn("Man2", "chicken"), 255);
    EXPECT_EQ(opacityIn("Man2", "pug_over"), 0);
    EXPECT_EQ(opacityIn("Man2", "pug"), 255);
    EXPECT_EQ(played(SoundManager::fileName::PUG), 1);
    back();
    // A new layer has no animation to replay, so it must take the pug's place from the record
    // alone.
    game()->addObjectLayer(Man2::create());
    seconds(0.1);
    EXPECT_EQ(opacityIn("Man2", "pug"), 255) << "the end state at once";
    EXPECT_EQ(opacityIn("Man2", "pug_over"), 0);
    back();
    game()->addObjectLayer(OverThere2::create());
    seconds(0.1);
    // The street hides its pug by visibility, while the man's close-up uses opacity, hence the
    // different check.
    EXPECT_FALSE(shownIn("OverThere2", "pug"));
}

// With the balloons popped the girl is missing here too, and the pug can be touched without the
// chicken having been given.
TEST_F(StreetTest, ThePugBarksOnceASecond) {
    openOver<Man2>({{}, {ConditionIds::BALLOONS_POPPED}});
    EXPECT_FALSE(shownIn("Man2", "girl"));
    ASSERT_TRUE(tapIn("Man2", "pug_touch", 0.5));
    EXPECT_EQ(played(SoundManager::fileName::PUG), 1);
    // The spot hides itself during the bark, which blocks a second one. After 0.5 + 0.6 = 1.1 s it
    // must be back, or the next tap fails.
    EXPECT_FALSE(shownIn("Man2", "pug_touch"));
    seconds(0.6);
    ASSERT_TRUE(tapIn("Man2", "pug_touch"));
    EXPECT_EQ(played(SoundManager::fileName::PUG), 2);
}

TEST_F(StreetTest, TheBrushTurnsRedInTheKetchup) {
    openOver<Ketchap2>({}, {ItemIds::BRUSH});
    EXPECT_FALSE(shownIn("Ketchap2", "box"));
    ASSERT_TRUE(tapIn("Ketchap2", "touch", 0.5));
    EXPECT_FALSE(used(ItemIds::BRUSH)) << "a tap with nothing held";
    dragOnto(ItemIds::BRUSH, "Ketchap2", "touch");
    // The red brush comes late: not yet at the drop, ink heard within 1 s, and the new item in
    // hand by 1.0 + 1.2 = 2.2 s.
    EXPECT_FALSE(got(ItemIds::RED_BRUSH));
    seconds(1.0);
    EXPECT_EQ(played(SoundManager::fileName::INK), 1) << "the ink 1 s after the use";
    seconds(1.2);
    EXPECT_TRUE(used(ItemIds::BRUSH));
    EXPECT_TRUE(got(ItemIds::RED_BRUSH));
}

}  // namespace
}  // namespace streettest
