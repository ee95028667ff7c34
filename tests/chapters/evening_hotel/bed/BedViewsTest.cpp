// The bed hub and its side views played through the driver: every spot pushes its close-up, the
// blind rises once per opening, the pillow gives its find, the lamp's cord steps its colours.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "BedFixture.h"
#include "chapters/evening_hotel/Bed26.h"
#include "chapters/evening_hotel/BedDrawerLeft26.h"
#include "chapters/evening_hotel/BedDrawerLeftView26.h"
#include "chapters/evening_hotel/BedDrawerRight26.h"
#include "chapters/evening_hotel/BedDrawerRightView26.h"
#include "chapters/evening_hotel/Blind26.h"
#include "chapters/evening_hotel/Lamp26.h"
#include "chapters/evening_hotel/Pillow26.h"
#include "data/ItemIds.h"

namespace eveningbed {
namespace {

using SM = SoundManager::fileName;

using BedViewsTest = BedTest;

// Each row starts and ends on the hub, so rows do not depend on one another. A row passes when its
// tap adds exactly one layer, the expected type is on top, and one back() undoes it. A row for a
// further side view also needs its own way in from the hub below.
TEST_F(BedViewsTest, EverySpotOfTheHubAndTheSideViewsPushesItsCloseUpAndBackReturns) {
    struct Spot {
        const char* layer;
        const char* node;
        // A function, because the type to look for is a template argument of top and differs from
        // row to row.
        std::function<bool()> pushed;
    };
    const std::vector<Spot> spots = {
        {"Bed26", "left", [] { return top<BedDrawerLeftView26>() != nullptr; }},
        {"Bed26", "right", [] { return top<BedDrawerRightView26>() != nullptr; }},
        {"Bed26", "blind", [] { return top<Blind26>() != nullptr; }},
        {"Bed26", "bed", [] { return top<Pillow26>() != nullptr; }},
        {"BedDrawerLeftView26", "touch", [] { return top<BedDrawerLeft26>() != nullptr; }},
        {"BedDrawerLeftView26", "blind", [] { return top<BedDrawerLeft26>() != nullptr; }},
        {"BedDrawerRightView26", "touch", [] { return top<BedDrawerRight26>() != nullptr; }},
        {"BedDrawerRightView26", "lamp", [] { return top<Lamp26>() != nullptr; }},
        {"Blind26", "drawer", [] { return top<BedDrawerLeft26>() != nullptr; }},
    };
    openEvening<Bed26>();
    for (const Spot& s : spots) {
        SCOPED_TRACE(std::string(s.layer) + "/" + s.node);
        const std::string hub = s.layer;
        if (hub != "Bed26") {
            // The side view has to be pushed before its spot can be tapped. Blind26 lies behind
            // "blind" and BedDrawerLeftView26 behind "left"; the one other side view in the table,
            // BedDrawerRightView26, falls through to "right".
            ASSERT_TRUE(tapIn("Bed26", hub == "Blind26" ? "blind" : hub == "BedDrawerLeftView26" ? "left" : "right"));
        }
        // Measured after the way in, so the expected difference of one counts only the push under
        // test.
        const size_t before = depth();
        ASSERT_TRUE(tapIn(s.layer, s.node, 0.2));
        EXPECT_TRUE(s.pushed());
        EXPECT_EQ(depth(), before + 1);
        back();
        EXPECT_EQ(depth(), before);
        if (hub != "Bed26") {
            back();
        }
        // An ASSERT, because the next row begins with a tap in Bed26 and would fail misleadingly
        // from elsewhere.
        ASSERT_NE(top<Bed26>(), nullptr);
    }
    EXPECT_TRUE(faultLines().empty());
}

TEST_F(BedViewsTest, TheBlindRisesOnceInTwoSecondsAndEveryOpeningStartsItDown) {
    openEvening<Bed26>();
    ASSERT_TRUE(tapIn("Bed26", "blind"));
    // The resting place serves twice: as the lower bound halfway up, and as the height a fresh
    // opening must show again.
    const engine::Vec2 down = nodeIn("Blind26", "blind")->getPosition();
    ASSERT_TRUE(tapIn("Blind26", "touch", 1.0));
    EXPECT_FALSE(shownIn("Blind26", "touch"));
    // Counts cannot be negative, so a sum of zero means that neither sound was played.
    EXPECT_EQ(played(SM::DRAWER_OPEN) + played(SM::PEN_KNOCK), 0) << "no sound";
    const engine::Vec2 halfway = nodeIn("Blind26", "blind")->getPosition();
    EXPECT_GT(halfway.y, down.y);
    EXPECT_LT(halfway.y, Blind26::RAISED_Y);
    // With the 1.0 given to the tap this makes 2.1, just past the two seconds of the rise, so the
    // blind must stand exactly at its end position.
    seconds(1.1);
    EXPECT_FLOAT_EQ(nodeIn("Blind26", "blind")->getPositionX(), Blind26::RAISED_X);
    EXPECT_FLOAT_EQ(nodeIn("Blind26", "blind")->getPositionY(), Blind26::RAISED_Y);
    // Raised or not, the drawer opens the chest; the next opening starts down.
    ASSERT_TRUE(tapIn("Blind26", "drawer", 0.2));
    EXPECT_NE(top<BedDrawerLeft26>(), nullptr);
    back();
    // The first back leaves the chest, this one the blind's close-up, so the tap that follows
    // opens the blind anew.
    back();
    ASSERT_TRUE(tapIn("Bed26", "blind"));
    EXPECT_TRUE(shownIn("Blind26", "touch"));
    EXPECT_FLOAT_EQ(nodeIn("Blind26", "blind")->getPositionY(), down.y);
}

TEST_F(BedViewsTest, ThePillowLiftsOntoItsFindWhichOnceTakenStaysGone) {
    openEvening<Bed26>();
    ASSERT_TRUE(tapIn("Bed26", "bed"));
    EXPECT_FALSE(shownIn("Pillow26", "item")) << "under the pillow";
    EXPECT_FALSE(shownIn("Pillow26", "open"));
    ASSERT_TRUE(tapIn("Pillow26", "touch"));
    EXPECT_FALSE(shownIn("Pillow26", "touch"));
    EXPECT_TRUE(shownIn("Pillow26", "open"));
    EXPECT_TRUE(shownIn("Pillow26", "item"));
    EXPECT_EQ(played(SM::CUSHION), 1);
    ASSERT_TRUE(tapIn("Pillow26", "item", 0.4));
    EXPECT_TRUE(got(ItemIds::PAINTS));
    closeItemView();
    back();
    ASSERT_TRUE(tapIn("Bed26", "bed"));
    EXPECT_TRUE(shownIn("Pillow26", "touch")) << "down again";
    ASSERT_TRUE(tapIn("Pillow26", "touch"));
    EXPECT_TRUE(shownIn("Pillow26", "open"));
    // The same tap showed the find on the first visit. Now the pillow still lifts, but the
    // recorded pick-up keeps the item hidden.
    EXPECT_FALSE(shownIn("Pillow26", "item"));
}

TEST_F(BedViewsTest, EachPullOfTheCordTintsTheLampWithTheNextColourAndAReopeningStartsAgain) {
    openEvening<BedDrawerRightView26>();
    ASSERT_TRUE(tapIn("BedDrawerRightView26", "lamp", 0.2));
    Lamp26* lamp = top<Lamp26>();
    ASSERT_NE(lamp, nullptr);
    // The state after each pull. There are six states, 0 to 5, so the sixth pull comes round to 0
    // and the seventh shows that the cycle goes on to 1.
    const int expected[] = {1, 2, 3, 4, 5, 0, 1};
    const float ropeY = nodeIn("Lamp26", "rope")->getPositionY();
    for (int k = 0; k < 7; ++k) {
        SCOPED_TRACE("pull " + std::to_string(k + 1));
        ASSERT_TRUE(tapIn("Lamp26", "touch", 0.2));
        EXPECT_LT(nodeIn("Lamp26", "rope")->getPositionY(), ropeY) << "the cord is down";
        // A tap during the second is swallowed: the state steps once.
        (void)tapPath(pathIn("Lamp26", "touch"));
        seconds(1.0);
        EXPECT_EQ(nodeIn("Lamp26", "lamp")->getColor(), Lamp26::colorOf(expected[k]));
        EXPECT_FLOAT_EQ(nodeIn("Lamp26", "rope")->getPositionY(), ropeY);
        EXPECT_TRUE(buttonsShown());
    }
    // Two taps were made in each of seven rounds, so seven sounds also show that the swallowed
    // taps were silent.
    EXPECT_EQ(played(SM::PEN_KNOCK), 7);
    // The loop compares the lamp with colorOf itself, so the actual colours are pinned down here.
    EXPECT_EQ(Lamp26::colorOf(0), engine::Color3B(178, 178, 178));
    EXPECT_EQ(Lamp26::colorOf(2), engine::Color3B(255, 42, 60));
    EXPECT_EQ(Lamp26::colorOf(4), engine::Color3B(255, 255, 255));
    // The odd states share one colour, yet a double step would still be noticed: the first pull
    // would then show state 2, which is red, instead of state 1.
    for (int s : {1, 3, 5}) EXPECT_EQ(Lamp26::colorOf(s), engine::Color3B(94, 194, 255));
    back();
    ASSERT_TRUE(tapIn("BedDrawerRightView26", "lamp", 0.2));
    ASSERT_TRUE(tapIn("Lamp26", "touch", 1.3));
    // The lamp was left in state 1. Had the state outlived the close-up, this pull would give
    // state 2 and its different colour.
    EXPECT_EQ(nodeIn("Lamp26", "lamp")->getColor(), Lamp26::colorOf(1));
}


}  // namespace
}  // namespace eveningbed
