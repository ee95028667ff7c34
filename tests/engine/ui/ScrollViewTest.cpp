/*
 * Exercises scrolling, pinch zoom and list layout by sending simulated touches and frames to views
 * in a test scene. The y axis points up and a container's position is measured from the view's
 * lower-left corner, so a container taller than its view has a negative y when its top is showing.
 * Touch tests compare the final container position or zoom with worked-out limits, and use
 * hasTouchMoved() to tell a real scroll from a touch that changed nothing.
 */
#include <vector>

#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/ScrollView.h"
#include "UiFixture.h"

using namespace engine;

using ScrollViewTest = UiFixture;

namespace {
// A 200 x 200 view over a 400 x 600 container whose top-left corner starts at the view's.
ui::ScrollView* makeView(ui::ScrollView::Direction direction) {
    // The container starts at y = 200 - 600 = -400. Its position can range over x -200..0 and y
    // -400..0, the limits behind the expected values below.
    ui::ScrollView* view = ui::ScrollView::create(Size(200, 200));
    view->setInnerContainerSize(Size(400, 600));
    view->setDirection(direction);
    return view;
}
}  // namespace

TEST_F(ScrollViewTest, DragMovesTheContainerAlongItsDirectionsAndClampsAtTheEdges) {
    struct Case {
        ui::ScrollView::Direction direction;
        Vec2 drag;
        Vec2 expected;  // container position; it starts at (0, -400)
    };
    using D = ui::ScrollView::Direction;
    // For (-50, 30) each allowed axis just adds up: -400 + 30 = -370. In the last row x is held at
    // -200 instead of -900, and y at 0 instead of 500.
    const std::vector<Case> cases = {
        {D::BOTH, {-50, 30}, {-50, -370}},
        {D::VERTICAL, {-50, 30}, {0, -370}},
        {D::HORIZONTAL, {-50, 30}, {-50, -400}},
        {D::NONE, {-50, 30}, {0, -400}},
        {D::BOTH, {80, -80}, {0, -400}},          // already at the left and top edges
        {D::BOTH, {-900, 900}, {-200, 0}},        // right and bottom edges
    };
    for (const Case& c : cases) {
        ui::ScrollView* view = makeView(c.direction);
        scene->addChild(view);
        EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, -400));
        down(100, 100);
        // The drag comes in two halves, so the movement has to add up over several move events.
        move(100 + c.drag.x / 2, 100 + c.drag.y / 2);
        move(100 + c.drag.x, 100 + c.drag.y);
        up(100 + c.drag.x, 100 + c.drag.y);
        EXPECT_EQ(view->getInnerContainerPosition(), c.expected) << c.drag.x << "," << c.drag.y;
        // A drag that is clamped back to the start, or has no allowed direction, doesn't count as
        // moved, however far the finger went.
        EXPECT_EQ(view->hasTouchMoved(), c.expected != Vec2(0, -400));
        view->removeFromParent();
    }
}

TEST_F(ScrollViewTest, TapOnAChildIsTellableFromADragThroughTheMovedReport) {
    ui::ScrollView* view = makeView(ui::ScrollView::Direction::BOTH);
    ui::ImageView* touch = ui::ImageView::create();
    touch->setContentSize({400, 600});
    touch->setAnchorPoint({0, 0});
    touch->setTouchEnabled(true);
    // Lets the touch go on to the scroll view behind the image; swallowed here, it couldn't scroll
    // anything.
    touch->setSwallowTouches(false);
    view->addChild(touch);
    EXPECT_EQ(touch->getParent(), view->getInnerContainer());
    std::vector<bool> taps;
    // The click also fires after a drag, so the listener has to ask the view. This needs the moved
    // flag to be still set when the click arrives.
    touch->addClickEventListener([&](Ref*) { taps.push_back(!view->hasTouchMoved()); });
    scene->addChild(view);
    tap(100, 100);
    down(100, 100);
    move(90, 90);
    up(90, 90);
    EXPECT_EQ(taps, (std::vector<bool>{true, false}));
}

TEST_F(ScrollViewTest, ZoomIsHeldBetweenItsLimitsBySetterAndByPinch) {
    // Pinching needs a second finger.
    dispatcher()->setMultiTouchEnabled(true);
    struct Case {
        float min, max, request, pinchFactor, afterRequest, afterPinch;
    };
    const std::vector<Case> cases = {
        {4, 4, 4, 2.0f, 4, 4},        // locked: a pinch changes nothing
        {0.5f, 3, 9, 0.1f, 3, 0.5f},  // beyond the limits
        {0.5f, 3, 1, 1.5f, 1, 1.5f},  // within
    };
    for (const Case& c : cases) {
        ui::ScrollView* view = makeView(ui::ScrollView::Direction::BOTH);
        view->setMinZoomScale(c.min);
        view->setMaxZoomScale(c.max);
        view->setZoomScale(c.request);
        EXPECT_FLOAT_EQ(view->getZoomScale(), c.afterRequest);
        scene->addChild(view);
        down(80, 100, 1);
        down(120, 100, 2);
        // The fingers start 20 either side of x = 100, so the factor scales their distance: 0.1
        // brings them from 40 to 4 apart. A zoom of 3 would become 0.3 and is held at 0.5.
        float half = 20 * c.pinchFactor;
        move(100 - half, 100, 1);
        move(100 + half, 100, 2);
        EXPECT_FLOAT_EQ(view->getZoomScale(), c.afterPinch) << c.min << ".." << c.max;
        EXPECT_EQ(view->hasTouchMoved(), c.afterPinch != c.afterRequest);
        up(100 + half, 100, 2);
        up(100 - half, 100, 1);
        // Whatever the zoom, the container still covers the view.
        Rect box = view->getInnerContainer()->getBoundingBox();
        // At zoom 0.5 the 400-wide container is exactly as wide as the view, so the edges coincide
        // and rounding needs a small tolerance.
        EXPECT_LE(box.getMinX(), 0.001f);
        EXPECT_GE(box.getMaxX(), 199.999f);
        EXPECT_LE(box.getMinY(), 0.001f);
        EXPECT_GE(box.getMaxY(), 199.999f);
        view->removeFromParent();
    }
}

TEST_F(ScrollViewTest, AGivenContainerIsTheScrolledContentAndClampsByItsVisualBox) {
    ui::ImageView* content = ui::ImageView::create();
    content->setScale9Enabled(true);
    content->setContentSize({640, 700.25f});
    content->setAnchorPoint({0.5f, 0.5f});
    ui::ScrollView* view = ui::ScrollView::create(Size(640, 1385), content);
    view->setDirection(ui::ScrollView::Direction::BOTH);
    view->setMinZoomScale(4);
    view->setMaxZoomScale(4);
    content->setPosition({320, 692.5f});
    view->setZoomScale(4);
    EXPECT_EQ(view->getInnerContainer(), content);
    scene->addChild(view);
    down(320, 700);
    move(2000, 700);  // far right: the content's left edge stops at the view's
    up(2000, 700);
    EXPECT_FLOAT_EQ(content->getBoundingBox().getMinX(), 0);
    // At zoom 4 the content is 2560 wide, and its anchor is in the middle: a left edge at 0 means
    // position 1280. The drag of 1680 exceeds the 960 available from the start at 320.
    EXPECT_FLOAT_EQ(content->getPositionX(), 1280);
}

TEST_F(ScrollViewTest, ListViewStacksItemsFromTheTopAndJumpsToTheTop) {
    ui::ListView* list = ui::ListView::create();
    list->setContentSize({300, 250});
    list->setItemsMargin(10);
    for (int i = 0; i < 3; ++i) {
        ui::Widget* row = ui::Widget::create();
        row->setName(std::to_string(i + 1));
        row->setContentSize({300, 100});
        list->pushBackCustomItem(row);
    }
    // Three rows of 100 and two gaps of 10 make 320. The first row's lower edge is then at 320 -
    // 100 = 220 and the last one's at 0.
    EXPECT_EQ(list->getInnerContainerSize(), Size(300, 320));
    EXPECT_EQ(list->getItem(0)->getPosition(), Vec2(0, 220));
    EXPECT_EQ(list->getItem(2)->getPosition(), Vec2(0, 0));
    EXPECT_EQ(list->getIndex(list->getItem(1)), 1);
    list->setInnerContainerPosition({0, 0});  // scrolled to the bottom
    list->jumpToTop();
    // The top is showing at 250 - 320 = -70.
    EXPECT_EQ(list->getInnerContainerPosition(), Vec2(0, -70));
    list->setInnerContainerPosition({0, 0});
    scene->addChild(list);
    list->scrollToTop(0.5f);
    // 0.5 s is 30 frames; one more leaves room for the scroll to finish.
    frames(31);
    EXPECT_EQ(list->getInnerContainerPosition(), Vec2(0, -70));
    list->removeItem(0);
    EXPECT_EQ(list->getItems().size(), 2u);
    // The two rows left need just 210, but the container doesn't get smaller than the view's 250.
    EXPECT_EQ(list->getInnerContainerSize(), Size(300, 250));
}
