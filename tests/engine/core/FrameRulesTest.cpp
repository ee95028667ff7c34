// Ordering inside one frame, and where the clock of a freshly started action or timer begins,
// depending on where in the frame it was started.

#include <functional>
#include <string>
#include <vector>

#include "CoreFixture.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"

using namespace engine;
using core_test::CoreFixture;
using core_test::Journaled;

namespace {

class FrameRules : public CoreFixture {
protected:
    // Frames 1..limit, counted in `frame`, until done() holds; the frame it held on, or 0.
    int frameWhen(const std::function<bool()>& done, int limit = 200) {
        for (frame = 1; frame <= limit; ++frame) {
            frames(1);
            if (done()) return frame;
        }
        return 0;
    }
    int frame = 0;
};

// A node whose update() runs a hook once, on a chosen frame.
struct Hooked : Node {
    std::function<void()> hook;
    const int* frame = nullptr;
    int on = 0;
    void update(float) override {
        if (*frame == on && hook) {
            auto run = std::move(hook);
            hook = nullptr;
            run();
        }
    }
};

TEST_F(FrameRules, TasksPostedDuringAFrameWaitForTheStartOfTheNext) {
    std::vector<std::string> order;
    auto* probe = new Hooked();
    probe->autoreleaseRef();
    probe->frame = &frame;
    probe->on = 1;
    scene->addChild(probe);
    probe->scheduleUpdate();
    probe->hook = [&] { TaskQueue::getInstance().post([&] { order.push_back("from update@" + std::to_string(frame)); }); };
    probe->runAction(Sequence::create(CallFunc::create([&] {
        TaskQueue::getInstance().post([&] { order.push_back("from action@" + std::to_string(frame)); });
    }), nullptr));
    probe->scheduleOnce([&](float) {
        TaskQueue::getInstance().post([&] { order.push_back("from timer@" + std::to_string(frame)); });
    }, 0.0f, "once");
    // The next frame's own step, to show the tasks ran before it.
    probe->scheduleOnce([&](float) { order.push_back("timer@" + std::to_string(frame)); }, 1.0f / 60.0f, "later");

    for (frame = 1; frame <= 3; ++frame) frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"from action@2", "from update@2", "from timer@2", "timer@2"}));
}

// Where in a frame something is started decides the frame of its uncounted first step: the next
// frame when started between frames or by a task, the one after when started by a callback of the
// frame. A 0.7 s delay counts 42 steps after that one, and a timer keeps the same pace.
TEST_F(FrameRules, ADelayStartedAtEachPointOfAFrameFiresOnTheExpectedFrame) {
    struct Case {
        std::string name;
        bool timer;  // scheduleOnce instead of DelayTime + CallFunc
        enum { BETWEEN_FRAMES, TOUCH, TASK, ACTION_CALLBACK, UPDATE, TIMER } where;
        int expected;  // started after frame 4
    };
    std::vector<Case> cases = {
        {"action, between frames", false, Case::BETWEEN_FRAMES, 47},
        {"action, from a touch", false, Case::TOUCH, 47},
        {"action, from a main-thread task", false, Case::TASK, 47},
        {"action, from an action callback", false, Case::ACTION_CALLBACK, 48},
        {"action, from an update callback", false, Case::UPDATE, 48},
        {"action, from a timer callback", false, Case::TIMER, 48},
        {"timer, between frames", true, Case::BETWEEN_FRAMES, 47},
        {"timer, from a touch", true, Case::TOUCH, 47},
        {"timer, from a main-thread task", true, Case::TASK, 47},
        {"timer, from an action callback", true, Case::ACTION_CALLBACK, 48},
        {"timer, from an update callback", true, Case::UPDATE, 48},
        {"timer, from a timer callback", true, Case::TIMER, 48},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* host = new Hooked();
        host->autoreleaseRef();
        host->frame = &frame;
        host->on = 5;
        scene->addChild(host);
        host->setContentSize(Size(100, 100));
        int fired = 0;
        auto start = [&, host] {
            if (c.timer) {
                host->scheduleOnce([&](float) { fired = frame; }, 0.7f, "delay");
            } else {
                host->runAction(Sequence::create(DelayTime::create(0.7f), CallFunc::create([&] { fired = frame; }), nullptr));
            }
        };
        auto* listener = EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [&](Touch*, Event*) {
            start();
            return true;
        };
        Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, host);

        for (frame = 1; frame <= 4; ++frame) frames(1);
        switch (c.where) {
            case Case::BETWEEN_FRAMES: start(); break;
            case Case::TOUCH:
                Director::getInstance()->getEventDispatcher()->touchBegan(0, Vec2(50, 50));
                Director::getInstance()->getEventDispatcher()->touchEnded(0, Vec2(50, 50));
                break;
            case Case::TASK: TaskQueue::getInstance().post(start); break;
            case Case::ACTION_CALLBACK: host->runAction(CallFunc::create(start)); break;
            case Case::UPDATE:
                host->hook = start;
                host->scheduleUpdate();
                break;
            case Case::TIMER: host->scheduleOnce([&](float) { start(); }, 0.0f, "starter"); break;
        }
        for (frame = 5; frame <= 60 && fired == 0; ++frame) frames(1);
        EXPECT_EQ(fired, c.expected);
        host->removeFromParent();
    }
}

TEST_F(FrameRules, ANodeRemovedInsideItsOwnTimerLivesUntilItReturnsAndFiresNoMore) {
    struct Mortal : Node {
        bool* dead = nullptr;
        ~Mortal() override { *dead = true; }
    };
    bool dead = false;
    auto* n = new Mortal();
    n->autoreleaseRef();
    n->dead = &dead;
    scene->addChild(n);
    frames(1);  // the pool lets go of it: only the parent holds it now
    std::vector<std::string> calls;
    n->schedule([&, n](float) {
        calls.push_back("first");
        n->removeFromParent();
        calls.push_back(dead ? "dead inside" : "alive inside");
        n->setName("still usable");
    }, 0.5f, "first");
    // Scheduled after it: due on the same frame, but the node is gone by its turn.
    n->schedule([&](float) { calls.push_back("second"); }, 0.5f, "second");
    frames(31);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "alive inside"}));
    EXPECT_TRUE(dead);  // nobody kept it: gone at the end of the frame
    frames(60);
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(FrameRules, TimersOfANodeTakenOffTheSceneKeepTheirTimeUntilItComesBack) {
    Node* n = Node::create();
    RefPtr<Node> keep(n);
    scene->addChild(n);
    std::vector<int> fired;
    n->schedule([&](float) { fired.push_back(frame); }, 0.5f, "tick");
    for (frame = 1; frame <= 21; ++frame) frames(1);  // 20 of the 30 counted steps
    n->removeFromParentAndCleanup(false);
    for (; frame <= 121; ++frame) frames(1);
    EXPECT_TRUE(fired.empty());
    scene->addChild(n);
    for (; frame <= 170; ++frame) frames(1);
    // Back at frame 122: ten more steps to the first tick, then every 30.
    EXPECT_EQ(fired, (std::vector<int>{131, 161}));
}

TEST_F(FrameRules, TheSceneChangeComesAfterTheCallbacksAndTransformsAreCurrentAtTheEnd) {
    Node* mover = Node::create();
    scene->addChild(mover);
    mover->runAction(MoveBy::create(0.5f, Vec2(300, 0)));
    Node* child = Node::create();
    child->setPosition(5, 6);
    mover->addChild(child);
    frameWhen([&] { return mover->getNumberOfRunningActions() == 0; });
    // The world transform a renderer reads is the one after this frame's actions.
    EXPECT_TRUE(child->getCachedWorldTransform().apply(Vec2::ZERO).equals(Vec2(305, 6)));

    // A scene asked for from an update runs from the next frame; the old one saw its whole frame.
    Scene* next = Scene::create();
    next->addChild(Journaled::create("next", &journal));
    int oldUpdates = 0;
    auto* asker = new Hooked();
    asker->autoreleaseRef();
    asker->frame = &frame;
    asker->on = 1;
    asker->hook = [&] { Director::getInstance()->replaceScene(next); };
    scene->addChild(asker);
    asker->scheduleUpdate();
    asker->schedule([&](float) { ++oldUpdates; }, "old timer");
    journal.clear();
    frame = 1;
    frames(1);
    EXPECT_EQ(oldUpdates, 1);  // timers after the update still ran in the old scene
    EXPECT_EQ(Director::getInstance()->getRunningScene(), next);
    EXPECT_EQ(journal, (std::vector<std::string>{"next:enter", "next:didFinish"}));
}

TEST_F(FrameRules, ASceneAskedForOnTheFrameAFadeEndsFollowsTheHandOver) {
    scene->addChild(Journaled::create("out", &journal));
    RefPtr<Scene> incoming(Scene::create());  // read after the change let go of it
    incoming->addChild(Journaled::create("in", &journal));
    RefPtr<Scene> third(Scene::create());  // made now, asked for 62 frames later
    third->addChild(Journaled::create("third", &journal));
    auto* fade = TransitionFade::create(1.0f, incoming.get());
    // The incoming scene moves on in the very frame the fade completes.
    auto* asker = new Hooked();
    asker->autoreleaseRef();
    asker->frame = &frame;
    asker->on = 62;  // the change at 1, the uncounted step at 2, then 60 steps
    asker->hook = [&] {
        EXPECT_TRUE(fade->isFinished());
        Director::getInstance()->replaceScene(third.get());
    };
    incoming->addChild(asker);
    asker->scheduleUpdate();
    Director::getInstance()->replaceScene(fade);
    for (frame = 1; frame <= 61; ++frame) frames(1);
    journal.clear();
    frames(1);
    EXPECT_EQ(Director::getInstance()->getRunningScene(), third);
    EXPECT_EQ(journal, (std::vector<std::string>{"out:exit", "out:cleanup", "in:didFinish", "in:exitStart", "in:exit",
                                                 "in:cleanup", "third:enter", "third:didFinish"}));
    EXPECT_FALSE(incoming->isRunning());
    EXPECT_FALSE(Director::getInstance()->isInTransition());
}

}  // namespace
