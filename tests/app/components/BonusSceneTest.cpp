#include "app/BonusLayer.h"
#include "app/BonusScene.h"
#include "app/MyScrollView.h"
#include "ComponentFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"

namespace {

class BonusSceneTest : public ComponentFixture {
protected:
    void SetUp() override {
        ComponentFixture::SetUp();
        main = runScene(SceneManager::BONUS);
        ASSERT_NE(main, nullptr);
        for (engine::Node* child : main->getChildren())
            if (auto* found = dynamic_cast<BonusLayer*>(child)) layer = found;
        ASSERT_NE(layer, nullptr);
        touch = dynamic_cast<engine::ui::ImageView*>(layer->getMap()->getChildByName("touch"));
        ASSERT_NE(touch, nullptr);
    }

    Vesk::Scene* main = nullptr;
    BonusLayer* layer = nullptr;
    engine::ui::ImageView* touch = nullptr;
};

TEST_F(BonusSceneTest, TheMapIsMovedIntoARedContentInsideTheScrollView) {
    MyScrollView* view = layer->getScrollView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getParent(), layer);
    EXPECT_EQ(view->getViewSize(), engine::Size(640, 1385));
    EXPECT_EQ(view->getPosition(), engine::Vec2(0, 0));
    EXPECT_TRUE(view->isBounceEnabled());
    EXPECT_EQ(view->getDirection(), engine::ui::ScrollView::Direction::BOTH);
    EXPECT_FLOAT_EQ(view->getMinZoomScale(), 0.5f);
    EXPECT_FLOAT_EQ(view->getMaxZoomScale(), 3.0f);

    auto* content = dynamic_cast<engine::ui::ImageView*>(view->getInnerContainer());
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content->getRenderFile(), "white.jpg");
    EXPECT_TRUE(content->isScale9Enabled());
    EXPECT_EQ(content->getColor(), engine::Color3B(255, 0, 0));
    EXPECT_EQ(content->getOpacity(), 128);
    EXPECT_FLOAT_EQ(content->getContentSize().width, 640.0f);
    EXPECT_FLOAT_EQ(content->getContentSize().height, 700.25f);
    EXPECT_EQ(content->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    EXPECT_EQ(content->getPosition(), engine::Vec2(320.0f, 692.5f));

    engine::ui::ImageView* map = layer->getMap();
    EXPECT_EQ(map->getParent(), content);
    EXPECT_FLOAT_EQ(map->getScale(), 0.15f);
    EXPECT_FLOAT_EQ(map->getPositionX(), 320.0f);
    EXPECT_FLOAT_EQ(map->getPositionY(), 350.125f);
    EXPECT_FALSE(touch->isSwallowTouches());
    // The host is asked for multi-touch (no host here: the bridge logs the failed call).
    EXPECT_TRUE(logged({"setMultipleTouchEnabled"}));
}

TEST_F(BonusSceneTest, EachTapTurnsTheTouchPictureAQuarter) {
    // A turn's first frame counts no time: 0.5 s takes 31 frames.
    tap(centre(touch));
    EXPECT_EQ(linesEqualTo("touch"), 1);
    frames(31);
    EXPECT_FLOAT_EQ(touch->getRotation(), 90.0f);
    tap(centre(touch));
    frames(31);
    EXPECT_FLOAT_EQ(touch->getRotation(), 180.0f);
}

TEST_F(BonusSceneTest, APanOrAPinchIsNotATap) {
    engine::Node* content = layer->getScrollView()->getInnerContainer();
    engine::Vec2 before = content->getPosition();
    engine::Vec2 start = centre(touch);
    drag(start, start + engine::Vec2(0, 150));
    EXPECT_NE(content->getPosition(), before);

    dispatcher()->setMultiTouchEnabled(true);
    engine::Vec2 c = centre(touch);
    down(c - engine::Vec2(40, 0), 0);
    down(c + engine::Vec2(40, 0), 1);
    move(c + engine::Vec2(300, 0), 1);
    up(c + engine::Vec2(300, 0), 1);
    up(c - engine::Vec2(40, 0), 0);
    EXPECT_FLOAT_EQ(layer->getScrollView()->getZoomScale(), 3.0f);

    seconds(1.0);
    EXPECT_FLOAT_EQ(touch->getRotation(), 0.0f);
    EXPECT_EQ(linesEqualTo("touch"), 0);
    // A still tap afterwards counts again.
    tap(centre(touch));
    frames(31);
    EXPECT_FLOAT_EQ(touch->getRotation(), 90.0f);
}

TEST_F(BonusSceneTest, TapsAreIgnoredWhileWidgetTapsAreSwitchedOff) {
    auto* button = engine::ui::Button::create();
    button->setContentSize(engine::Size(100, 100));
    button->setPosition(engine::Vec2(100, 1300));
    main->addChild(button, 10);
    int presses = 0;
    BonusScene::setWidgetEvent(button, [&presses] { ++presses; });
    frames(1);

    GameManager::isTouch = true;
    tap(centre(touch));
    tap(centre(button));
    seconds(0.5);
    EXPECT_FLOAT_EQ(touch->getRotation(), 0.0f);
    EXPECT_EQ(presses, 0);

    GameManager::isTouch = false;
    tap(centre(button));
    EXPECT_EQ(presses, 1);
}

}  // namespace
