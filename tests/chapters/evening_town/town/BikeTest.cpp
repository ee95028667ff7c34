// The bike and its sign played through the driver: the red brush paints the sign over 5 s, the
// sign leaves under a black fade, the bike below rides away once and uncovers the bonus flower.

#include "TownFixture.h"
#include "chapters/evening_town/Bike21.h"
#include "chapters/evening_town/BikeSign21.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "ui/BonusListLayer.h"

namespace eveningtown {
namespace {

using SM = SoundManager::fileName;
// Follows the brush through two stacked close-ups and onto the room's front wall. Dropping it on
// the sign marks it used; the painted sign then pops, and the redraw of the bike below records
// CYCLIST_RODE_AWAY and starts the ride. A used brush without that condition is the state that
// starts it, and with both set the bike is simply absent. The first test's waits run on from the
// drop, so changing one shifts the checks after it.
constexpr const char* BIKE = "Bike21";
constexpr const char* SIGN = "BikeSign21";

using BikeTest = TownTest;

TEST_F(BikeTest, TheBrushPaintsTheSignTheBikeRidesAwayAndTheFlowerIsFound) {
    startEvening({}, {ItemIds::EVENING_RED_BRUSH, ItemIds::EVENING_PHONE_BOX_KEY});
    ASSERT_TRUE(tapWall(FRONT, "bike_touch", 0.2));
    ASSERT_NE(top<Bike21>(), nullptr);
    EXPECT_TRUE(shownIn(BIKE, "bike"));
    EXPECT_FALSE(shownIn(BIKE, "mark"));
    EXPECT_FALSE(shownIn(BIKE, "flower"));
    ASSERT_TRUE(tapIn(BIKE, "touch", 0.2));
    ASSERT_NE(top<BikeSign21>(), nullptr);
    EXPECT_TRUE(shownIn(SIGN, "bike"));
    EXPECT_EQ(opacityIn(SIGN, "mark"), 0);

    ASSERT_TRUE(tapIn(SIGN, "touch", 0.2));
    // The key is in the bar only as the wrong item: it must neither be used up nor start the
    // painting sound.
    dragOnto(ItemIds::EVENING_PHONE_BOX_KEY, SIGN, "touch");
    EXPECT_FALSE(used(ItemIds::EVENING_PHONE_BOX_KEY)) << "only the brush paints";
    EXPECT_EQ(played(SM::INK), 0);

    // Returns once the brush counts as used, which happens at the start of the painting; the waits
    // that follow are measured from there.
    dropAndWait(ItemIds::EVENING_RED_BRUSH, SIGN, "touch", [] { return used(ItemIds::EVENING_RED_BRUSH); });
    EXPECT_EQ(played(SM::INK), 1);
    EXPECT_FALSE(buttonsShown());
    seconds(1.8);
    EXPECT_EQ(opacityIn(SIGN, "mark"), 0) << "the mark waits 2 s";
    EXPECT_FALSE(tapPath("GameScene/footer/back")) << "input is blocked while the sign is painted";
    // 3.5 s after the drop the mark is partway through its fade-in, so its opacity must lie
    // strictly between the two ends.
    seconds(1.7);
    EXPECT_GT(opacityIn(SIGN, "mark"), 0);
    EXPECT_LT(opacityIn(SIGN, "mark"), 255);
    // The waits now add up to 7.3 s since the drop was seen, and the 0.25 s below cross the pop at
    // 7.5 s. A longer wait anywhere above would move this check past the pop.
    seconds(3.8);
    EXPECT_TRUE(onTop(SIGN)) << "7.4 s: the fade is still darkening";
    EXPECT_FALSE(complete(ConditionIds::CYCLIST_RODE_AWAY));
    seconds(0.25);
    ASSERT_TRUE(onTop(BIKE)) << "popped on the black screen at 7.5 s";
    EXPECT_TRUE(complete(ConditionIds::CYCLIST_RODE_AWAY)) << "recorded at the redraw, before the ride";
    EXPECT_EQ(saved("Condition.csv", ConditionIds::CYCLIST_RODE_AWAY, "isComplate"), "1");
    EXPECT_TRUE(shownIn(BIKE, "mark"));
    // The flower is drawn from the redraw on, while the bike has yet to ride off.
    EXPECT_TRUE(shownIn(BIKE, "flower"));
    EXPECT_EQ(played(SM::BIKE), 0);
    seconds(1.0);
    EXPECT_EQ(played(SM::BIKE), 1) << "1 s after the redraw";
    seconds(1.1);
    EXPECT_EQ(opacityIn(BIKE, "bike"), 0) << "faded out";
    EXPECT_FALSE(buttonsShown());
    // Brings the sum to 10.05 s, just past the return of input; at 9.65 s the buttons were still
    // hidden.
    seconds(0.4);
    EXPECT_TRUE(buttonsShown()) << "input returns at 10 s";

    ASSERT_TRUE(takeable(BIKE, "flower"));
    ASSERT_TRUE(tapIn(BIKE, "flower", 0.5));
    EXPECT_TRUE(got(ItemIds::BIKE_FLOWER));
    EXPECT_EQ(saved("Item.csv", ItemIds::BIKE_FLOWER, "isGet"), "1");
    closeItemView();
    back();
    EXPECT_FALSE(shownOnWall(FRONT, "bike"));
    EXPECT_FALSE(shownOnWall(FRONT, "flower"));
    EXPECT_TRUE(shownOnWall(FRONT, "mark"));

    // Later visits: no bike, no sound; the sign shows the full mark and no bike.
    engine::AudioEngine::getInstance().clearPlayed();
    ASSERT_TRUE(tapWall(FRONT, "bike_touch", 0.2));
    EXPECT_FALSE(shownIn(BIKE, "bike"));
    EXPECT_FALSE(shownIn(BIKE, "flower"));
    // The ride's sound comes 1 s after a redraw, so 1.5 s would let a repeated ride be heard.
    seconds(1.5);
    EXPECT_EQ(played(SM::BIKE), 0);
    ASSERT_TRUE(tapIn(BIKE, "touch", 0.2));
    EXPECT_EQ(opacityIn(SIGN, "mark"), 255);
    EXPECT_FALSE(shownIn(SIGN, "bike"));
    EXPECT_TRUE(faultLines().empty()) << faultLines().front();
}

TEST_F(BikeTest, ABrushUsedBeforeTheBikeIsDrawnAgainRidesItAwayAtTheNextOpeningOnce) {
    openEvening<Bike21>({{ItemIds::EVENING_RED_BRUSH}, {}}, {ItemIds::EVENING_RED_BRUSH});
    // Set by the opening itself, with no wait, while the bike is still drawn for its ride.
    EXPECT_TRUE(complete(ConditionIds::CYCLIST_RODE_AWAY));
    EXPECT_TRUE(shownIn(BIKE, "bike"));
    seconds(1.0);
    EXPECT_EQ(played(SM::BIKE), 1);
    // Left at once: the next visit finds it gone.
    back();
    engine::AudioEngine::getInstance().clearPlayed();
    // The last visit ended 1 s in, before the bike had faded out. As the condition was recorded at
    // that opening, the ride is neither finished nor repeated here.
    pushOver<Bike21>();
    EXPECT_FALSE(shownIn(BIKE, "bike"));
    seconds(1.5);
    EXPECT_EQ(played(SM::BIKE), 0);
}

TEST_F(BikeTest, TheFlowerCountsOnceAndNeverShowsBeforeTheStoryIsCleared) {
    openEvening<Bike21>({{ItemIds::EVENING_RED_BRUSH}, {ConditionIds::CYCLIST_RODE_AWAY}},
                        {ItemIds::EVENING_RED_BRUSH});
    BonusListLayer* bonus = game()->getBonusListLayer();
    ASSERT_NE(bonus, nullptr);
    ASSERT_TRUE(tapIn(BIKE, "flower", 0.5));
    closeItemView();
    EXPECT_TRUE(got(ItemIds::BIKE_FLOWER));
    // Checked twice: here on the drawing the flower was taken from, and below on a close-up pushed
    // anew.
    EXPECT_FALSE(takeable(BIKE, "flower"));
    back();
    pushOver<Bike21>();
    EXPECT_FALSE(shownIn(BIKE, "flower")) << "a found flower is never shown again";
}

}  // namespace
}  // namespace eveningtown
