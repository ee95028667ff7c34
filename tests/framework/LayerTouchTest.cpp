/*
 * Checks who receives a touch: a BaseLayer with a box, a widget bound through setWidgetEvent, and
 * the Interface layer that hands touches to a scene. Touches are fed to the dispatcher by hand,
 * and probes and counters show where they arrived. Most counts run on through a test, so an
 * expected number includes the touches sent before it.
 */
#include "FrameworkFixture.h"

#include "engine/ui/Button.h"
#include "framework/Interface.h"

namespace fwtest {
namespace {

using LayerTouchTest = FrameworkTest;

TEST_F(LayerTouchTest, BaseLayerClaimsByItsBoxOnly) {
    Vesk::Scene* main = start(SceneManager::TITLE);
    ProbeLayer* below = addProbe();
    ProbeLayer* layer = ProbeLayer::create();
    // Placed at (100, 100) with a size of 200 by 100, the layer covers x 100 to 300 and y 100 to
    // 200, edges included. So (300, 200) is claimed, while (99, 150) and (200, 201) miss by one.
    layer->setContentSize(engine::Size(200, 100));
    layer->setPosition(engine::Vec2(100, 100));
    main->addChild(layer);

    struct Case {
        engine::Vec2 point;
        bool claimed;
    };
    for (const Case& c : {Case{{100, 100}, true}, Case{{300, 200}, true}, Case{{200, 150}, true},
                          Case{{99, 150}, false}, Case{{200, 201}, false}}) {
        int before = layer->began;
        tap(c.point);
        EXPECT_EQ(layer->began - before, c.claimed ? 1 : 0) << c.point.x << "," << c.point.y;
    }
    EXPECT_EQ(below->began, 2) << "claimed touches are swallowed";

    layer->setVisible(false);
    tap(engine::Vec2(200, 150));
    EXPECT_EQ(layer->began, 4) << "an invisible layer still claims";

    // The layer that claims the start of a touch keeps it. Moving into the box later gives this
    // layer neither a began nor an ended, so both stay at 4.
    dispatcher()->touchBegan(0, engine::Vec2(400, 400));
    dispatcher()->touchMoved(0, engine::Vec2(200, 150));
    dispatcher()->touchEnded(0, engine::Vec2(200, 150));
    EXPECT_EQ(layer->began, 4);
    EXPECT_EQ(layer->ended, 4) << "a touch begun outside never reaches it";

    layer->setSwallowTouches(false);
    // Counted afresh, because the probe below also claimed the touch that began at (400, 400).
    int belowBefore = below->began;
    tap(engine::Vec2(200, 150));
    EXPECT_EQ(below->began, belowBefore + 1);
}

TEST_F(LayerTouchTest, WidgetEventFiresOnEndedUnlessTapsAreOff) {
    Vesk::Scene* main = start(SceneManager::TITLE);
    auto* button = engine::ui::Button::create();
    button->setContentSize(engine::Size(100, 100));
    // This is the point that tap() without arguments uses.
    button->setPosition(engine::Vec2(320, 692));
    main->addChild(button);
    int first = 0;
    int second = 0;
    BaseLayer::setWidgetEvent(button, [&] { ++first; });
    dispatcher()->touchBegan(0, engine::Vec2(320, 692));
    EXPECT_EQ(first, 0) << "began does nothing";
    dispatcher()->touchEnded(0, engine::Vec2(320, 692));
    EXPECT_EQ(first, 1);

    dispatcher()->touchBegan(0, engine::Vec2(320, 692));
    dispatcher()->touchMoved(0, engine::Vec2(10, 10));
    dispatcher()->touchEnded(0, engine::Vec2(10, 10));
    EXPECT_EQ(first, 1) << "lifted off the widget";

    GameManager::isTouch = true;
    tap();
    EXPECT_EQ(first, 1);
    // The flag is static, so it is reset by hand. Left on, it would also silence the tap on the
    // new binding below.
    GameManager::isTouch = false;

    BaseLayer::setWidgetEvent(button, [&] { ++second; });
    tap();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1) << "the new binding replaces the old";
}

// Counts the touches handed to it. The overrides do not call the base class, so a touch has no
// further effect.
class RecordingScene : public Vesk::Scene {
public:
    // The new scene is autoreleased, so it has to be added to a parent or held before a frame
    // runs.
    static RecordingScene* create() {
        auto* scene = new RecordingScene();
        scene->init();
        scene->autoreleaseRef();
        return scene;
    }
    void touch(const engine::Vec2&) override { ++began; }
    void touchMoved(const engine::Vec2&) override { ++moved; }
    void touchEnded(const engine::Vec2&) override { ++ended; }
    void touchCancelled(const engine::Vec2&) override { ++cancelled; }
    int began = 0, moved = 0, ended = 0, cancelled = 0;
};

TEST_F(LayerTouchTest, InterfacePassesTouchesOnWithoutTakingThem) {
    Vesk::Scene* main = start(SceneManager::TITLE);
    ProbeLayer* below = addProbe();
    auto* touchLayer = Interface::create();
    // This puts the layer before the probe in the order of touches, yet still behind a block at
    // 1000.
    touchLayer->setGlobalZOrder(255);
    main->addChild(touchLayer);
    tap();
    EXPECT_EQ(below->began, 1) << "without a scene it claims nothing";

    auto* scene = RecordingScene::create();
    main->addChild(scene);
    touchLayer->setScene(scene);
    dispatcher()->touchBegan(0, engine::Vec2(10, 10));
    dispatcher()->touchMoved(0, engine::Vec2(20, 20));
    dispatcher()->touchEnded(0, engine::Vec2(20, 20));
    EXPECT_EQ(scene->began, 1);
    EXPECT_EQ(scene->moved, 1);
    EXPECT_EQ(scene->ended, 1);
    EXPECT_EQ(below->began, 2) << "not swallowed";

    // The scene hears of the start but not of the cancel, so its began goes to 2 while ended stays
    // at 1. The probe gets its cancel directly from the dispatcher.
    dispatcher()->touchBegan(0, engine::Vec2(10, 10));
    dispatcher()->touchCancelled(0, engine::Vec2(10, 10));
    EXPECT_EQ(scene->cancelled, 0);
    EXPECT_EQ(below->cancelled, 1);

    GameManager::getInstance()->beginIgnoringInteractionEvents();
    tap();
    EXPECT_EQ(scene->began, 2) << "a block at 1000 takes the touch first";
}

}  // namespace
}  // namespace fwtest
