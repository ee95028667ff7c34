// The two windows of the bed wall: the blind raised by a drag of the finger (short drags sink
// back 5 points a frame, long ones raise it for good), the binoculars (item 1058) on the
// uncovered window, the zoom and the black fade into the view out of it, which hides the bar's
// items, pans but does not zoom, and gives the window back as it was.

#include <gtest/gtest.h>

#include <functional>

#include "BedWallFixture.h"
#include "app/MyScrollView.h"
#include "chapters/hotel_day/BedDrawerLeft10.h"
#include "chapters/hotel_day/BedDrawerRight10.h"
#include "chapters/hotel_day/BlindLeft10.h"
#include "chapters/hotel_day/BlindLeftView10.h"
#include "chapters/hotel_day/BlindRight10.h"
#include "chapters/hotel_day/BlindRightView10.h"
#include "data/ItemIds.h"

namespace hoteldaybed {
namespace {

// Plays both windows through one set of steps: openWindow() builds one, drag() puts the finger
// down and leaves it there, lift() ends the touch, and raise() joins them into a long drag.
// `start` ties these together, so lift() is only meaningful after drag().
class BlindTest : public BedWallTest {
protected:
    // What differs between the left and the right window, so that each test can loop over both.
    struct Side {
        const char* window;
        // The height of the lowered blind; every expected position of a drag is counted from it.
        float rest;
        const char* view;
        // Returns the shared base, through which the tests reach the window's views.
        BlindWindow* (*create)();
        bool (*viewOnTop)();
        bool (*chestOnTop)();
        // Where the inner container of the view out of the window stands when it opens.
        engine::Vec2 fieldStart;
    };
    // The create entries are lambdas with a cast because a function pointer's return type must
    // match exactly: one returning a BlindLeftView10 pointer does not convert to one returning a
    // BlindWindow pointer.
    static std::vector<Side> sides() {
        return {{"BlindLeftView10", BlindLeftView10::REST_Y, "BlindLeft10",
                 [] { return static_cast<BlindWindow*>(BlindLeftView10::create()); }, isTop<BlindLeft10>,
                 isTop<BedDrawerLeft10>, {BlindLeft10::START_X, BlindLeft10::START_Y}},
                {"BlindRightView10", BlindRightView10::REST_Y, "BlindRight10",
                 [] { return static_cast<BlindWindow*>(BlindRightView10::create()); }, isTop<BlindRight10>,
                 isTop<BedDrawerRight10>, {BlindRight10::START_X, BlindRight10::START_Y}}};
    }
    // The items are obtained before the day starts. The window is added through its Side entry,
    // since its type is known only at run time.
    BlindWindow* openWindow(const Side& side, const std::vector<int>& got = {ItemIds::HOTEL_BINOCULARS}) {
        for (int item : got) ItemManager::getInstance()->getItem(item)->obtainItem();
        startDay();
        BlindWindow* layer = side.create();
        game()->addObjectLayer(layer);
        seconds(0.2);
        // Drops the sounds of the opening, so that later counts would start from the window at
        // rest.
        engine::AudioEngine::getInstance().clearPlayed();
        return layer;
    }
    static float blindY(const Side& side) { return nodeIn(side.window, "blind")->getPositionY(); }
    // The finger down on the blind, moved a frame to each rise above the start, held there.
    void drag(const Side& side, const std::vector<float>& rises) {
        // Taken from where the blind is now, which matters when it is caught halfway down.
        start = pointIn(side.window, "blind");
        ASSERT_TRUE(driver.touchDown(start));
        seconds(1.0 / 60);
        for (float r : rises) {
            // Each rise is measured from the start and not from the move before: {60, 150} ends
            // 150 above it, not 210.
            ASSERT_TRUE(driver.touchMove(start + engine::Vec2(0, r)));
            seconds(1.0 / 60);
        }
    }
    void lift(float rise) {
        // Pass the last rise of the drag, so that the release happens where the finger already is
        // and adds no movement.
        ASSERT_TRUE(driver.touchUp(start + engine::Vec2(0, rise)));
    }
    // The blind raised for good by a long drag.
    void raise(const Side& side) {
        // Goes past the 200 points that uncover the window, by way of a move still below them.
        drag(side, {100, 250});
        lift(250);
        // Slightly longer than the 1.0 s within which the blind reaches its raised height.
        seconds(1.1);
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(shownIn(side.window, "touch"));
    }
    // Whether the window's zoom has begun.
    static std::function<bool()> zoomStarted(BlindWindow* window) {
        // The zoom runs as an action on the first view, so any running action there counts as its
        // start. The raw pointer is kept, so the window has to outlive the returned function.
        return [window] { return window->views.at(0)->getNumberOfRunningActions() > 0; };
    }
    engine::Driver driver;
    engine::Vec2 start;
};

TEST_F(BlindTest, TheBlindFollowsTheFingerUpAndSinksBackAfterAShortDrag) {
    const struct {
        const char* what;
        std::vector<float> rises;
        // The highest rise reached, not the last: {120, -40} holds at 120, and a finger that only
        // goes down leaves the blind at 0. Exactly 200 still counts as short; the window needs
        // more.
        float heldAbove;  // the blind above its rest while the finger is still down
    } cases[] = {
        {"a short drag", {60, 150}, 150},
        {"exactly the distance", {100, 200}, 200},
        {"up, then back below the start", {120, -40}, 120},
        {"down only", {-30, -80}, 0},
    };
    for (const Side& side : sides()) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(side.window) + ": " + c.what);
            openWindow(side);
            EXPECT_FLOAT_EQ(blindY(side), side.rest);
            EXPECT_FALSE(shownIn(side.window, "touch"));
            drag(side, c.rises);
            EXPECT_NEAR(blindY(side), side.rest + c.heldAbove, 0.01f);
            seconds(0.5);
            EXPECT_NEAR(blindY(side), side.rest + c.heldAbove, 0.01f) << "it does not sink while held";
            lift(c.rises.back());
            // One more than the frames needed. At 5 points a frame a rise of 150 gives 150 / 5 + 1
            // = 31, and a rise of 0 gives 1, though the loop then ends before its first pass.
            const int frames = static_cast<int>(c.heldAbove / BlindWindow::SINK_STEP) + 1;
            for (int f = 0; f < frames && blindY(side) > side.rest; ++f) {
                // Compared frame by frame, so a blind that sinks at the right average speed but
                // unevenly would fail.
                const float before = blindY(side);
                seconds(1.0 / 60);
                EXPECT_NEAR(before - blindY(side), BlindWindow::SINK_STEP, 0.01f) << "5 points a frame";
            }
            seconds(0.5);
            EXPECT_LE(blindY(side), side.rest);
            // The last step may carry the blind a little below its rest, but by less than one
            // whole step.
            EXPECT_GT(blindY(side), side.rest - BlindWindow::SINK_STEP);
            EXPECT_FALSE(shownIn(side.window, "touch"));
            restart();
        }
    }
}

// Stops one point past the limit with the finger still down, so everything up to the lift is the
// work of the move alone.
TEST_F(BlindTest, ALongDragRaisesTheBlindForTheVisitWithoutWaitingForTheLift) {
    for (const Side& side : sides()) {
        SCOPED_TRACE(side.window);
        openWindow(side);
        drag(side, {100, 201});
        EXPECT_TRUE(shownIn(side.window, "touch")) << "uncovered at the move past 200";
        // Once raised the blind takes no more touches, so it cannot be pulled or dropped again
        // during this visit.
        EXPECT_FALSE(dynamic_cast<engine::ui::Widget*>(nodeIn(side.window, "blind"))->isTouchEnabled());
        seconds(1.0);
        EXPECT_FLOAT_EQ(blindY(side), BlindWindow::RAISED_Y);
        // The late lift is the moment a short drag would start to sink, so the height is checked
        // again a second later.
        lift(201);
        seconds(1.0);
        EXPECT_FLOAT_EQ(blindY(side), BlindWindow::RAISED_Y) << "raised, it does not sink";
        // Nothing of it is kept: the window opened anew has its blind down.
        back(0.3);
        // Builds a second window in the same game, to show that the raised state belonged to the
        // popped layer and not to the progress.
        game()->addObjectLayer(side.create());
        seconds(0.2);
        EXPECT_FLOAT_EQ(blindY(side), side.rest);
        EXPECT_FALSE(shownIn(side.window, "touch"));
        restart();
    }
}

// Catches the blind halfway down and checks two things: the touch alone stops it, and the next
// move is counted from the rest height.
TEST_F(BlindTest, TakingHoldOfASinkingBlindStopsItAndItFollowsFromItsRest) {
    const Side side = sides()[0];
    openWindow(side);
    // 180 is below the limit, so the lift lets the blind sink.
    drag(side, {180});
    lift(180);
    seconds(5.0 / 60);
    const float sinking = blindY(side);
    // Five frames at 5 points take about 25 off the 180, leaving the blind near 155. The margin of
    // 100 makes sure it is caught well before the bottom.
    ASSERT_GT(sinking, side.rest + 100);
    // No moves: only the finger down, with `start` set to the blind's present place.
    drag(side, {});
    seconds(0.2);
    EXPECT_FLOAT_EQ(blindY(side), sinking) << "the grab stopped it";
    ASSERT_TRUE(driver.touchMove(start + engine::Vec2(0, 30)));
    seconds(1.0 / 60);
    // A rise of 30 puts the blind at 30 above its rest, so it drops there from about 155.
    EXPECT_NEAR(blindY(side), side.rest + 30, 0.01f) << "from the rest height, not from where it was";
    lift(30);
}

// Runs each window with the item dropped and with the item tapped on, and uses the binoculars
// twice per run to show that they are not spent.
TEST_F(BlindTest, TheBinocularsOnTheUncoveredWindowZoomIntoItAndShowTheViewOutOfIt) {
    for (bool drop : {true, false}) {
        for (const Side& side : sides()) {
            SCOPED_TRACE(std::string(side.window) + (drop ? " dropped" : " tapped"));
            BlindWindow* window = openWindow(side);
            raise(side);
            // The times below are counted from the zoom, so useOn is given the test for its start.
            useOn(ItemIds::HOTEL_BINOCULARS, side.window, "touch", drop, zoomStarted(window));
            seconds(1.0);
            EXPECT_NEAR(window->views.at(0)->getScale(), BlindWindow::ZOOM_SCALE, 0.01f);
            // The zoom has reached its full scale after 1.0 s, but the view follows only half a
            // second later.
            EXPECT_FALSE(side.viewOnTop());
            seconds(0.5);
            ASSERT_TRUE(side.viewOnTop()) << "pushed at 1.5 s, under the black";
            // The scale is already back to rest while the view covers the window, so returning
            // shows no leftover zoom.
            EXPECT_FLOAT_EQ(window->views.at(0)->getScale(), BlindWindow::REST_SCALE);
            EXPECT_FALSE(used(ItemIds::HOTEL_BINOCULARS));
            ItemListLayer* bar = game()->getItemListLayer();
            const int slot = bar->slotOf(ItemIds::HOTEL_BINOCULARS);
            // Must hold before the index is used: a negative slot cast to size_t would become a
            // huge number.
            ASSERT_GE(slot, 0);
            EXPECT_FALSE(bar->itemBtns[static_cast<size_t>(slot)]->isVisible()) << "the bar's items are hidden";
            // Lets the black fade finish before going back.
            seconds(1.6);
            back(0.5);
            // The very same object as before, not a rebuilt window, which is why its blind can
            // still be up.
            ASSERT_EQ(top<BlindWindow>(), window);
            EXPECT_TRUE(bar->itemBtns[static_cast<size_t>(bar->slotOf(ItemIds::HOTEL_BINOCULARS))]->isVisible());
            EXPECT_FLOAT_EQ(blindY(side), BlindWindow::RAISED_Y) << "the blind is still up";
            EXPECT_FLOAT_EQ(window->views.at(0)->getScale(), BlindWindow::REST_SCALE);
            // Again: the binoculars stayed in the bar.
            useOn(ItemIds::HOTEL_BINOCULARS, side.window, "touch", drop, zoomStarted(window));
            // A little over the 1.5 s after which the view is pushed.
            seconds(1.6);
            EXPECT_TRUE(side.viewOnTop());
            restart();
        }
    }
}

// Tries three wrong uses on one window: the right item on the lowered blind, a wrong item on the
// uncovered window, and the right item dropped elsewhere.
TEST_F(BlindTest, TheBinocularsOnTheCoveredWindowAndOtherItemsOnTheUncoveredOneDoNothing) {
    const Side side = sides()[1];
    BlindWindow* window = openWindow(side, {ItemIds::HOTEL_BINOCULARS, ItemIds::SWIM_RING});
    hold(ItemIds::HOTEL_BINOCULARS);
    ASSERT_TRUE(engine::Driver().drag(slotPoint(ItemIds::HOTEL_BINOCULARS), pointIn(side.window, "blind"), 12));
    // Longer than the 1.5 s a successful use takes, so a view on its way would have shown up by
    // then.
    seconds(2.0);
    EXPECT_FLOAT_EQ(window->views.at(0)->getScale(), BlindWindow::REST_SCALE);
    EXPECT_FALSE(side.viewOnTop());
    raise(side);
    dragOnto(ItemIds::SWIM_RING, side.window, "touch");
    seconds(2.0);
    EXPECT_FALSE(side.viewOnTop());
    EXPECT_FALSE(used(ItemIds::SWIM_RING));
    // A drop beside the spot.
    hold(ItemIds::HOTEL_BINOCULARS);
    ASSERT_TRUE(engine::Driver().drag(slotPoint(ItemIds::HOTEL_BINOCULARS), engine::Vec2(40, 700), 12));
    seconds(2.0);
    EXPECT_FALSE(side.viewOnTop());
}

// Opens the view directly, without window or binoculars, as only its scrolling matters here.
TEST_F(BlindTest, TheViewOutOfTheWindowPansEverywayButKeepsItsZoom) {
    for (const Side& side : sides()) {
        SCOPED_TRACE(side.view);
        startDay();
        ObjectLayer* view = nullptr;
        // Chosen by name, since the Side entry can create the window but not the view out of it.
        if (std::string(side.view) == "BlindLeft10") view = BlindLeft10::create();
        else view = BlindRight10::create();
        game()->addObjectLayer(view);
        seconds(0.3);
        auto* sight = dynamic_cast<SightView*>(view);
        ASSERT_NE(sight, nullptr);
        MyScrollView* scroll = sight->getSightWindow();
        ASSERT_NE(scroll, nullptr);
        EXPECT_FLOAT_EQ(scroll->getZoomScale(), 4.0f);
        EXPECT_FLOAT_EQ(scroll->getMinZoomScale(), 4.0f);
        // With the lower and the upper limit both at 4 there is no room left to zoom.
        EXPECT_FLOAT_EQ(scroll->getMaxZoomScale(), 4.0f);
        EXPECT_FALSE(scroll->isBounceEnabled());
        EXPECT_EQ(scroll->getDirection(), engine::ui::ScrollView::Direction::BOTH);
        const engine::Vec2 at = scroll->getInnerContainerPosition();
        EXPECT_FLOAT_EQ(at.x, side.fieldStart.x);
        EXPECT_FLOAT_EQ(at.y, side.fieldStart.y);
        EXPECT_EQ(engine::Driver::find("GameScene/layer/" + std::string(side.view) + "/map"), nullptr)
            << "only the copy of the picture is shown";
        // Moves the finger 100 to the right and 100 down; the picture follows, so its x grows and
        // its y falls.
        ASSERT_TRUE(engine::Driver().drag(engine::Vec2(320, 700), engine::Vec2(420, 600), 10));
        seconds(0.2);
        const engine::Vec2 moved = scroll->getInnerContainerPosition();
        EXPECT_GT(moved.x, at.x);
        EXPECT_LT(moved.y, at.y);
        // Asks for a zoom in code, below the lower limit, and expects the scale to stay at 4.
        scroll->setZoomScale(2.0f);
        EXPECT_FLOAT_EQ(scroll->getZoomScale(), 4.0f);
        restart();
    }
}

// The blind is left down, so the chest has to be reachable without uncovering the window first.
TEST_F(BlindTest, TheChestInTheWindowsPictureOpensItsChest) {
    for (const Side& side : sides()) {
        SCOPED_TRACE(side.window);
        openWindow(side);
        ASSERT_TRUE(tapIn(side.window, "drawer", 0.3));
        EXPECT_TRUE(side.chestOnTop());
        restart();
    }
}

}  // namespace
}  // namespace hoteldaybed
