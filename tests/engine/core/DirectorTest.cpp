/*
 * Steps the director frame by frame and checks what a frame does, in what order, and how one scene
 * gives way to another. Tests fill the fixture's running scene, ask for a change through
 * replaceScene() and then call frames(), since a requested change happens inside a frame.
 * Journaled nodes write their life-cycle calls to the fixture's journal, which is cleared before
 * the stretch a test looks at. Further tests cover the visible area, with and without a view, and
 * scenes with physics.
 */
#include <string>
#include <vector>

#include "CoreFixture.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/GLView.h"

using namespace engine;
using core_test::CoreFixture;
using core_test::Journaled;

namespace {

class Frames : public CoreFixture {};

TEST_F(Frames, OneFrameRunsTasksThenActionsUpdatesTimersThenTheSceneChange) {
    std::vector<std::string> order;
    struct Probe : Node {
        std::vector<std::string>* order = nullptr;
        void update(float) override { order->push_back("update"); }
    };
    auto* probe = new Probe();
    probe->autoreleaseRef();
    probe->order = &order;
    scene->addChild(probe);
    probe->scheduleUpdate();
    probe->schedule([&](float) { order.push_back("timer"); }, "timer");
    // The one second of delay keeps the endless action to a single entry in this frame.
    probe->runAction(RepeatForever::create(
        Sequence::create(CallFunc::create([&] { order.push_back("action"); }), DelayTime::create(1.0f))));

    Scene* next = Scene::create();
    next->addChild(Journaled::create("next", &journal));
    TaskQueue::getInstance().post([&] {
        order.push_back("task");
        // Asked for in the first step of the frame, yet the old scene's action, update and timer
        // still run.
        Director::getInstance()->replaceScene(next);
    });
    frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"task", "action", "update", "timer"}));
    // The change took effect after the callbacks of that frame.
    EXPECT_EQ(Director::getInstance()->getRunningScene(), next);
    EXPECT_EQ(journal, (std::vector<std::string>{"next:enter", "next:didFinish"}));
    EXPECT_EQ(Director::getInstance()->getTotalFrames(), 1u);
    EXPECT_FLOAT_EQ(Director::getInstance()->getDeltaTime(), core_test::kFrame);
}

TEST_F(Frames, TheOldSceneEndsAndItsNodesDieAtTheChange) {
    scene->addChild(Journaled::create("old", &journal));
    Node* spinning = Node::create();
    scene->addChild(spinning);
    spinning->runAction(RepeatForever::create(RotateBy::create(1.0f, 360.0f)));
    // Holds the old scene past the change, so that it and its child spinning can still be asked
    // about afterwards.
    RefPtr<Scene> old(scene);
    // Adding a node to a running scene makes it enter at once, which has filled the journal.
    journal.clear();
    Director::getInstance()->replaceScene(Scene::create());
    EXPECT_TRUE(journal.empty());  // only at the next frame
    frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"old:exitStart", "old:exit", "old:cleanup"}));
    // The action repeats forever, so only the clean-up can have removed it.
    EXPECT_EQ(spinning->getNumberOfRunningActions(), 0u);
    EXPECT_FALSE(old->isRunning());
}

TEST_F(Frames, AutoreleasedObjectsNobodyKeepsDieAtTheEndOfTheFrame) {
    struct Mortal : Node {
        bool* dead = nullptr;
        ~Mortal() override { *dead = true; }
    };
    bool keptDead = false, droppedDead = false;
    // Both nodes hand their one reference to the pool; kept gets a second one from its parent.
    auto* kept = new Mortal();
    kept->dead = &keptDead;
    kept->autoreleaseRef();
    scene->addChild(kept);
    auto* dropped = new Mortal();
    dropped->dead = &droppedDead;
    dropped->autoreleaseRef();
    frames(1);
    EXPECT_TRUE(droppedDead);
    EXPECT_FALSE(keptDead);
}

TEST_F(Frames, AStoppedAnimationFreezesTime) {
    Node* n = Node::create();
    scene->addChild(n);
    // 60 units in 60 frames, one per frame. The first step counts no time, so 11 frames give x =
    // 10. After the stop, 50 more reach 60 only if none of the 100 frozen frames counted and the
    // restart loses none.
    n->runAction(MoveBy::create(1.0f, Vec2(60, 0)));
    frames(11);
    Director::getInstance()->stopAnimation();
    frames(100);
    EXPECT_EQ(Director::getInstance()->getTotalFrames(), 11u);
    EXPECT_NEAR(n->getPositionX(), 10.0f, 1e-4);
    Director::getInstance()->startAnimation();
    frames(50);
    EXPECT_EQ(n->getPositionX(), 60.0f);
    EXPECT_DOUBLE_EQ(Director::getInstance()->getAnimationInterval(), 1.0 / 60.0);
}

class Transition : public CoreFixture {
protected:
    void SetUp() override {
        // Comes first, as it makes the scene that "out" is added to.
        CoreFixture::SetUp();
        scene->addChild(Journaled::create("out", &journal));
        incoming = Scene::create();
        incoming->addChild(Journaled::create("in", &journal));
        journal.clear();
    }
    Scene* incoming = nullptr;
};

TEST_F(Transition, BothScenesRunThroughoutAndTheNewOneTakesOverAtTheEnd) {
    Director* director = Director::getInstance();
    RefPtr<Scene> outgoing(scene);
    Node* outMover = Node::create();
    scene->addChild(outMover);
    // 10 s outlast the 2 s transition, so neither mover stops by arriving.
    outMover->runAction(MoveBy::create(10.0f, Vec2(600, 0)));
    Node* inMover = Node::create();
    incoming->addChild(inMover);
    inMover->runAction(MoveBy::create(10.0f, Vec2(600, 0)));

    auto* fade = TransitionFade::create(2.0f, incoming, Color3B::WHITE);
    director->replaceScene(fade);
    frames(1);  // the transition starts at this frame's scene change
    EXPECT_TRUE(director->isInTransition());
    EXPECT_EQ(director->getRunningScene(), fade);
    EXPECT_TRUE(outgoing->isRunning());
    EXPECT_TRUE(incoming->isRunning());
    // out still lacks exit and in lacks didFinish: both scenes are running, and those calls come
    // when the fade ends.
    EXPECT_EQ(journal, (std::vector<std::string>{"out:exitStart", "in:enter"}));
    EXPECT_TRUE(outgoing->isVisible());
    EXPECT_FALSE(incoming->isVisible());

    // 1 uncounted + 60 counted frames are 1 s of the 2 s.
    frames(61);  // half-way: the colour covers everything and the scenes swap
    EXPECT_EQ(fade->getFadeLayer()->getOpacity(), 255);
    EXPECT_EQ(fade->getFadeLayer()->getColor(), Color3B::WHITE);
    EXPECT_FALSE(outgoing->isVisible());
    EXPECT_TRUE(incoming->isVisible());
    EXPECT_GT(outMover->getPositionX(), 0.0f);
    EXPECT_GT(inMover->getPositionX(), 0.0f);

    journal.clear();
    frames(59);
    EXPECT_TRUE(director->isInTransition());
    frames(1);  // 1 + 1 uncounted + 120 frames of 2 s
    EXPECT_FALSE(director->isInTransition());
    EXPECT_EQ(director->getRunningScene(), incoming);
    EXPECT_EQ(journal, (std::vector<std::string>{"out:exit", "out:cleanup", "in:didFinish"}));
    EXPECT_FALSE(outgoing->isRunning());
    EXPECT_EQ(outMover->getNumberOfRunningActions(), 0u);
    EXPECT_TRUE(incoming->isVisible());
    // The mover goes on after the handover, so the end of the transition leaves the new scene's
    // actions alone.
    float x = inMover->getPositionX();
    frames(1);
    EXPECT_GT(inMover->getPositionX(), x);
}

TEST_F(Transition, NoTouchIsDispatchedWhileItRuns) {
    int began = 0;
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](Touch*, Event*) { return ++began > 0; };
    // A fixed priority ties the listener to no node, so it does not matter which scene is running.
    Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(listener, -1);
    Director::getInstance()->replaceScene(TransitionFade::create(1.0f, incoming));
    frames(1);
    Director::getInstance()->getEventDispatcher()->touchBegan(0, Vec2(5, 5));
    Director::getInstance()->getEventDispatcher()->touchEnded(0, Vec2(5, 5));
    EXPECT_EQ(began, 0);
    frames(61);
    Director::getInstance()->getEventDispatcher()->touchBegan(0, Vec2(5, 5));
    EXPECT_EQ(began, 1);
}

TEST_F(Transition, AReplacementDuringATransitionCutsItShortCleanly) {
    Director::getInstance()->replaceScene(TransitionFade::create(1.0f, incoming));
    // Far from the end: the fade needs 62 frames with the one that starts it.
    frames(10);
    Scene* third = Scene::create();
    Director::getInstance()->replaceScene(third);
    journal.clear();
    frames(1);
    EXPECT_EQ(Director::getInstance()->getRunningScene(), third);
    // out had its exitStart when the fade began, before the journal was cleared. in never came to
    // didFinish and leaves without it.
    EXPECT_EQ(journal, (std::vector<std::string>{"out:exit", "out:cleanup", "in:exit", "in:cleanup"}));
}

// frame is the window size; visible and origin give the part of the 640 x 1385 design area left on
// screen, in design units.
struct ViewCase {
    std::string name;
    Size frame;
    Size visible;
    Vec2 origin;
};

TEST_F(Frames, NoBorderFillsTheScreenAndCropsTheOverflow) {
    std::vector<ViewCase> cases = {
        {"design-sized", {640, 1385}, {640, 1385}, {0, 0}},
        {"1080 x 1920 crops top and bottom", {1080, 1920}, {640, 1137.7778f}, {0, 123.6111f}},
        {"tablet 1536 x 2048", {1536, 2048}, {640, 853.3333f}, {0, 265.8333f}},
        {"tall 1440 x 3200 crops the sides", {1440, 3200}, {623.25f, 1385}, {8.375f, 0}},
    };
    for (const ViewCase& c : cases) {
        SCOPED_TRACE(c.name);
        GLView* view = GLView::createWithRect("tarnwick", Rect(0, 0, c.frame.width, c.frame.height), 1.0f);
        // NO_BORDER takes the larger of the two scales. For 1080 x 1920 these are 1080 / 640 =
        // 1.6875 and 1920 / 1385 = 1.386, so the height shown is 1920 / 1.6875 = 1137.78, and
        // (1385 - 1137.78) / 2 = 123.61 is cut from each end.
        view->setDesignResolutionSize(640, 1385, ResolutionPolicy::NO_BORDER);
        Director::getInstance()->setOpenGLView(view);
        Size visible = Director::getInstance()->getVisibleSize();
        Vec2 origin = Director::getInstance()->getVisibleOrigin();
        EXPECT_NEAR(visible.width, c.visible.width, 1e-3);
        EXPECT_NEAR(visible.height, c.visible.height, 1e-3);
        EXPECT_NEAR(origin.x, c.origin.x, 1e-3);
        EXPECT_NEAR(origin.y, c.origin.y, 1e-3);
        EXPECT_EQ(Director::getInstance()->getWinSize(), Size(640, 1385));
    }
    // Changing the frame afterwards recomputes the crop.
    GLView* view = Director::getInstance()->getOpenGLView();
    // The last case left a tall view in place; at the design size the scale is 1 and nothing is
    // cropped.
    view->setFrameSize(640, 1385);
    EXPECT_EQ(Director::getInstance()->getVisibleSize(), Size(640, 1385));
}

TEST_F(Frames, WithoutAViewTheWindowIsTheDesignSize) {
    // SetUp() made a new director and no view is set, so the design size stands in; a new scene or
    // layer takes it as its content size.
    EXPECT_EQ(Director::getInstance()->getWinSize(), Size(640, 1385));
    EXPECT_EQ(Director::getInstance()->getVisibleSize(), Size(640, 1385));
    EXPECT_EQ(scene->getContentSize(), Size(640, 1385));
    EXPECT_EQ(Layer::create()->getContentSize(), Size(640, 1385));
}

TEST_F(Frames, PhysicsScenesOwnAWorldWithTheDefaults) {
    Scene* physics = Scene::createWithPhysics();
    ASSERT_NE(physics->getPhysicsWorld(), nullptr);
    EXPECT_EQ(physics->getPhysicsWorld()->getGravity(), Vec2(0, -98));
    EXPECT_EQ(physics->getPhysicsWorld()->getSpeed(), 1.0f);
    EXPECT_EQ(physics->getPhysicsWorld()->getScene(), physics);
    // A plain scene has no world, so callers must expect null.
    EXPECT_EQ(scene->getPhysicsWorld(), nullptr);
}

}  // namespace
