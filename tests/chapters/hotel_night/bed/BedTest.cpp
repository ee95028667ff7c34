// The bed of view 6 played through the driver: its three spots, the cup in the right drawer, the
// lamp's pull cord and the drawer clock behind the left drawer.

#include <gtest/gtest.h>

#include "View6Fixture.h"
#include "chapters/hotel_night/Bed6.h"
#include "chapters/hotel_night/BedDrawerLamp6.h"
#include "chapters/hotel_night/BedDrawerRight6.h"
#include "chapters/hotel_night/BedDrawerViewLeft6.h"
#include "chapters/hotel_night/DrawerClock6.h"
#include "chapters/hotel_night/LampNumber6.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "engine/ui/Text.h"

namespace {

class BedTest : public view6test::View6Test {
protected:
    // The cord's spot and a point `down` below it, on the screen.
    static engine::Vec2 cordStart() { return pointIn("BedDrawerLamp6", "touch") + engine::Vec2(0, 100); }
    static float cordY() { return nodeIn("BedDrawerLamp6", "obj")->getPositionY(); }
    static bool lit() { return shownIn("BedDrawerLamp6", "touch_number"); }
    // A pull from the cord's spot through the given depths below the start (negative: above).
    void pull(const std::vector<float>& depths, bool lift = true) {
        // Screen y grows upwards, so a depth is subtracted: 40 lies 40 below the start, and -30
        // lies 30 above it.
        std::vector<engine::Vec2> points = {cordStart()};
        for (float d : depths) points.push_back(cordStart() - engine::Vec2(0, d));
        stroke(points, lift);
    }
    // Gives each layer type a plain function of the same signature, so that a table of cases can
    // hold the check for its own close-up.
    template <typename T>
    static bool isTop() {
        return top<T>() != nullptr;
    }
};

TEST_F(BedTest, EachSpotOfTheBedOpensItsCloseUpAndBackReturnsToTheBed) {
    startHotel();
    ASSERT_TRUE(tapWall(RIGHT, "bed"));
    ASSERT_NE(top<Bed6>(), nullptr);
    EXPECT_FLOAT_EQ(nodeIn("Bed6", "obj_top")->getScaleY(), Bed6::PHONE_TOP_BAR_SCALE_Y);
    const struct {
        const char* spot;
        bool (*opened)();
    } cases[] = {{"left", isTop<BedDrawerViewLeft6>}, {"right", isTop<BedDrawerRight6>}, {"lamp", isTop<BedDrawerLamp6>}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.spot);
        ASSERT_TRUE(tapIn("Bed6", c.spot));
        EXPECT_TRUE(c.opened());
        back();
        EXPECT_NE(top<Bed6>(), nullptr);
    }
}

TEST_F(BedTest, TheCupInTheRightDrawerIsPickedUpOnceAndGoneOnEveryLaterOpening) {
    openOver<Bed6>();
    ASSERT_TRUE(tapIn("Bed6", "right"));
    EXPECT_TRUE(shownIn("BedDrawerRight6", "obj"));
    ASSERT_TRUE(tapIn("BedDrawerRight6", "obj", 0.6));
    closeItemView();
    EXPECT_TRUE(got(ItemIds::EMPTY_CUP));
    EXPECT_EQ(game()->getItemListLayer()->slotOf(ItemIds::EMPTY_CUP), 0) << "the cup is in the bar";
    back();
    ASSERT_TRUE(tapIn("Bed6", "right"));
    EXPECT_FALSE(shownIn("BedDrawerRight6", "obj"));
}

// The cord follows the finger down; a pull beyond 100 lights the lamp at that move and later
// moves, lifts and pulls change nothing.
TEST_F(BedTest, TheCordLightsTheLampOnlyWhenPulledMoreThanItsLength) {
    // The expected heights follow -150 minus the depth: 80 gives -230 and 100 gives -250, which is
    // not yet enough to light the lamp. In the third case the move above the start leaves the cord
    // where depth 60 put it, at -210. In the last, 101 passes the limit, the cord jumps to rest,
    // and the moves to 150 and 20 no longer shift it.
    const struct {
        const char* what;
        std::vector<float> depths;
        bool lights;
        // The cord while the finger is still down, before the lift.
        float heldY;
    } cases[] = {
        {"a short pull", {40, 80}, false, -230},
        {"exactly the length", {50, 100}, false, -250},
        {"back above the start", {60, -30}, false, -210},
        {"beyond the length, then back up", {60, 101, 150, 20}, true, BedDrawerLamp6::CORD_REST_Y},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        openOver<BedDrawerLamp6>();
        EXPECT_FLOAT_EQ(cordY(), BedDrawerLamp6::CORD_REST_Y);
        EXPECT_FALSE(lit());
        // The finger stays down because a lift returns the cord to rest, which would hide the
        // height it was held at.
        pull(c.depths, false);
        EXPECT_EQ(lit(), c.lights);
        EXPECT_EQ(played(SoundManager::fileName::PEN_KNOCK), c.lights ? 1 : 0);
        // Time for the light to fade in fully, as the opacities below are expected at exactly 0 or
        // 255. It also shows that a held cord does not drift.
        seconds(1.1);
        EXPECT_NEAR(cordY(), c.heldY, 0.01);
        ASSERT_TRUE(engine::Driver().touchUp(cordStart()));
        EXPECT_FLOAT_EQ(cordY(), BedDrawerLamp6::CORD_REST_Y) << "let go, the cord hangs at rest";
        EXPECT_EQ(opacityIn("BedDrawerLamp6", "number"), c.lights ? 255 : 0);
        EXPECT_EQ(opacityIn("BedDrawerLamp6", "blue"), c.lights ? 255 : 0);
        restart();
    }
}

TEST_F(BedTest, TheLitLampIgnoresTheCordShowsTheNumberAndIsDarkWhenOpenedAnew) {
    openOver<Bed6>();
    ASSERT_TRUE(tapIn("Bed6", "lamp"));
    EXPECT_FALSE(tapPath(pathIn("BedDrawerLamp6", "touch_number"))) << "no number to tap in the dark";
    pull({50, 120}, false);
    EXPECT_TRUE(lit());
    EXPECT_FALSE(buttonsShown()) << "the buttons are hidden while the light comes on";
    seconds(1.1);
    EXPECT_TRUE(buttonsShown());
    // The first touch has to end here, so that the next pull is a new stroke and not more moves of
    // the one that lit the lamp.
    ASSERT_TRUE(engine::Driver().touchUp(cordStart()));
    pull({60, 140}, false);
    // The pull went to 140, well past the limit of 100, yet the cord has not moved: a lit lamp
    // ignores the whole stroke, not just the lighting.
    EXPECT_FLOAT_EQ(cordY(), BedDrawerLamp6::CORD_REST_Y);
    ASSERT_TRUE(engine::Driver().touchUp(cordStart()));
    EXPECT_EQ(played(SoundManager::fileName::PEN_KNOCK), 1);

    ASSERT_TRUE(tapIn("BedDrawerLamp6", "touch_number"));
    ASSERT_NE(top<LampNumber6>(), nullptr);
    auto* number = dynamic_cast<engine::ui::Text*>(nodeIn("LampNumber6", "number"));
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->getString(), "23:58");
    back();
    ASSERT_NE(top<BedDrawerLamp6>(), nullptr);
    // The lamp's layer stayed on the stack under the number and kept its state. Leaving the lamp
    // itself and opening it from the bed gives a dark one, so the light belongs to the open
    // close-up and is not carried over to the next.
    EXPECT_TRUE(lit()) << "back from the number, the same lamp is still lit";
    back();
    ASSERT_TRUE(tapIn("Bed6", "lamp"));
    EXPECT_FALSE(lit());
    EXPECT_EQ(opacityIn("BedDrawerLamp6", "number"), 0);
}

TEST_F(BedTest, TheLeftDrawerOpensTheClockOnEveryTapAlsoOnceItIsSolved) {
    openOver<Bed6>();
    ASSERT_TRUE(tapIn("Bed6", "left"));
    // Two rounds, because a spot that worked only once would pass a single visit.
    for (int visit = 0; visit < 2; ++visit) {
        ASSERT_TRUE(tapIn("BedDrawerViewLeft6", "touch"));
        EXPECT_NE(top<DrawerClock6>(), nullptr);
        back();
        EXPECT_NE(top<BedDrawerViewLeft6>(), nullptr);
    }
    // The condition is set directly instead of by playing the puzzle, and while the drawer is
    // already open, so the next tap meets a change made after the drawer was drawn.
    ProgressManager::getInstance()->getCondition(ConditionIds::DRAWER_CLOCK_SOLVED)->complate();
    ASSERT_TRUE(tapIn("BedDrawerViewLeft6", "touch"));
    EXPECT_NE(top<DrawerClock6>(), nullptr);
    // Solved, the clock's wheels no longer turn.
    ASSERT_TRUE(tapPath("GameScene/layer/DrawerClock6/DrawerClock6/front/Button_1"));
    seconds(0.1);
    // The button did take the tap, so the refusal has to show in its effects: the bars keep their
    // default setting, the first one stays visible and no needle sound is played.
    EXPECT_EQ(DrawerClock6::currentBarList, DrawerClock6::DEFAULT_BAR_LIST);
    EXPECT_TRUE(engine::Driver::find("GameScene/layer/DrawerClock6/DrawerClock6/front/1/0")->isVisible());
    EXPECT_EQ(played(SoundManager::fileName::CLOCK_NEEDLE), 0);
}

}  // namespace
