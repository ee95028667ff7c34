/*
 * Checks the zoom limits and panning of a scroll view that wraps a given content node. The fixture
 * runs a bare scene with multi-touch on and makes content of 640 by 736, which the tests hand to a
 * view. Zooms are requested directly or by a simulated pinch, and the resulting scale is compared
 * with the limits.
 */
#include "app/MyScrollView.h"

#include "ComponentFixture.h"
#include "engine/core/Scene.h"

namespace {

class MyScrollViewTest : public ComponentFixture {
protected:
    void SetUp() override {
        ComponentFixture::SetUp();
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        // The second finger of pinch() needs this.
        dispatcher()->setMultiTouchEnabled(true);
        content = engine::Node::create();
        content->setContentSize(engine::Size(640, 736));
    }
    // As the chapter close-ups set it up: a fixed fourfold zoom, no bounce, no clipping.
    MyScrollView* fixedZoomView() {
        MyScrollView* view = MyScrollView::create(engine::Size(640, 736), content);
        view->setBounceEnabled(false);
        view->setClippingEnabled(false);
        // The limits come before the zoom, because a requested zoom is held between the limits in
        // force. With both at 4 no other scale is possible.
        view->minScale(4.0f);
        view->maxScale(4.0f);
        view->setZoomScale(4.0f);
        scene->addChild(view);
        frames(1);
        return view;
    }
    // Two fingers on the view, from `apart` points apart to `to` points apart, about (320, 368).
    void pinch(float apart, float to) {
        down({320 - apart / 2, 368}, 0);
        down({320 + apart / 2, 368}, 1);
        // The distance changes in four equal steps: from 100 to 600 it is 225, 350, 475 and 600.
        // Both fingers stay level and equally far from the middle, so the pinch has a fixed
        // centre.
        for (int i = 1; i <= 4; ++i) {
            float d = apart + (to - apart) * static_cast<float>(i) / 4;
            move({320 + d / 2, 368}, 1);
            move({320 - d / 2, 368}, 0);
        }
        up({320 + to / 2, 368}, 1);
        up({320 - to / 2, 368}, 0);
    }

    engine::Scene* scene = nullptr;
    engine::Node* content = nullptr;
};

TEST_F(MyScrollViewTest, WrapsTheGivenContentAndSetsTheEngineLimits) {
    MyScrollView* view = MyScrollView::create(engine::Size(640, 1385), content);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getInnerContainer(), content);
    EXPECT_EQ(content->getParent(), view);
    EXPECT_TRUE(view->isTouchEnabled());
    view->minScale(0.5f);
    view->maxScale(3.0f);
    EXPECT_FLOAT_EQ(view->getMinZoomScale(), 0.5f);
    EXPECT_FLOAT_EQ(view->getMaxZoomScale(), 3.0f);
}

TEST_F(MyScrollViewTest, ZoomRequestsStayBetweenTheLimits) {
    struct Case {
        float min, max, requested, expected;
    };
    // The cases cover a fixed zoom asked to go down and up, then a range asked for less than its
    // minimum, more than its maximum, a value inside and a value exactly on the limit.
    const Case cases[] = {
        {4.0f, 4.0f, 1.0f, 4.0f}, {4.0f, 4.0f, 10.0f, 4.0f}, {0.5f, 3.0f, 0.1f, 0.5f},
        {0.5f, 3.0f, 5.0f, 3.0f}, {0.5f, 3.0f, 2.0f, 2.0f},  {0.5f, 3.0f, 0.5f, 0.5f},
    };
    for (const Case& c : cases) {
        // A view takes its content as a child, so each case needs a node of its own.
        engine::Node* node = engine::Node::create();
        node->setContentSize(engine::Size(640, 736));
        MyScrollView* view = MyScrollView::create(engine::Size(640, 736), node);
        view->minScale(c.min);
        view->maxScale(c.max);
        view->setZoomScale(c.requested);
        EXPECT_FLOAT_EQ(view->getZoomScale(), c.expected) << c.min << ".." << c.max << " asked " << c.requested;
    }
}

TEST_F(MyScrollViewTest, PinchesStopAtTheLimits) {
    MyScrollView* view = MyScrollView::create(engine::Size(640, 736), content);
    view->setDirection(engine::ui::ScrollView::Direction::BOTH);
    view->minScale(0.5f);
    view->maxScale(3.0f);
    scene->addChild(view);
    frames(1);
    // The fingers spread sixfold, enough to reach 3.0 even from the lower limit of 0.5.
    pinch(100, 600);
    EXPECT_FLOAT_EQ(view->getZoomScale(), 3.0f);
    // The distance shrinks to a twelfth. In proportion, 3.0 would fall to 0.25, so the minimum of
    // 0.5 has to stop it.
    pinch(600, 50);
    EXPECT_FLOAT_EQ(view->getZoomScale(), 0.5f);
    // The mark that a touch moved is still set after both fingers are up.
    EXPECT_TRUE(view->hasTouchMoved());
}

TEST_F(MyScrollViewTest, FixedFourfoldZoomSurvivesPinchesAndStillPans) {
    MyScrollView* view = fixedZoomView();
    EXPECT_FLOAT_EQ(view->getZoomScale(), 4.0f);
    pinch(100, 600);
    EXPECT_FLOAT_EQ(view->getZoomScale(), 4.0f);
    pinch(600, 50);
    EXPECT_FLOAT_EQ(view->getZoomScale(), 4.0f);

    view->setDirection(engine::ui::ScrollView::Direction::BOTH);
    engine::Vec2 before = content->getPosition();
    // The drag goes 100 points right and 68 down, so it asks for movement on both axes.
    drag({320, 368}, {420, 300});
    EXPECT_NE(content->getPosition(), before);
    EXPECT_FLOAT_EQ(view->getZoomScale(), 4.0f);
    // The content box, four times the view, still covers the whole view after the pan.
    engine::Rect box = content->getBoundingBox();
    // At fourfold zoom the content is 2560 by 2944. Its box is in the view's coordinates, so
    // covering the view means starting at or before 0 and ending at or beyond 640 and 736.
    EXPECT_LE(box.getMinX(), 0.0f);
    EXPECT_GE(box.getMaxX(), 640.0f);
    EXPECT_LE(box.getMinY(), 0.0f);
    EXPECT_GE(box.getMaxY(), 736.0f);
}

}  // namespace
