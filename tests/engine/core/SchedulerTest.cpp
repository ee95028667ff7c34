/*
 * Checks when update() calls and timers run within a frame, and what happens when callbacks change
 * the schedule while it is being worked through. Each test schedules work on nodes, steps the
 * fixture's frames and compares the journal, a counter or a list of frame numbers. Nodes have to
 * be in the running scene for their callbacks to run; off it they keep their schedule but are
 * paused, and a removal with cleanup drops it.
 */
#include <string>
#include <vector>

#include "CoreFixture.h"

using namespace engine;
using core_test::CoreFixture;
using core_test::Journaled;

namespace {

class Scheduling : public CoreFixture {
protected:
    // Clears the whole journal to drop the entries made by entering the scene, so add every node
    // before recording anything that matters.
    Journaled* add(const std::string& name) {
        Journaled* n = Journaled::create(name, &journal);
        scene->addChild(n);
        journal.clear();
        return n;
    }
};

TEST_F(Scheduling, ActionsFirstThenUpdatesByPriorityAndSchedulingOrderThenTimers) {
    Journaled* counter = add("counter");
    Journaled* lock = add("lock");
    Journaled* early = add("early");
    Journaled* timed = add("timed");
    counter->scheduleUpdate();
    lock->scheduleUpdate();  // scheduled later: runs later, so its per-frame setting wins
    // Lower priorities run first, so this goes ahead of the two plain updates although it was
    // scheduled last.
    early->scheduleUpdateWithPriority(-1);
    // Without an interval a timer fires on every frame, the first one included.
    timed->schedule([&](float) { timed->note("timer"); }, "tick");
    timed->runAction(CallFunc::create([&] { timed->note("action"); }));
    frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"timed:action", "early:update", "counter:update", "lock:update",
                                                 "timed:timer"}));
}

TEST_F(Scheduling, UpdatesMayBeSwitchedOnAndOffFromInsideCallbacks) {
    struct Switcher : Node {
        std::vector<std::string>* journal = nullptr;
        Node* other = nullptr;
        int calls = 0;
        void update(float) override {
            ++calls;
            journal->push_back(getName());
            // Only the first call switches anything, so a later scheduleUpdate() on this node
            // lasts.
            if (calls == 1) {
                unscheduleUpdate();
                other->scheduleUpdate();
            }
        }
    };
    auto* first = new Switcher();
    first->autoreleaseRef();
    first->setName("first");
    first->journal = &journal;
    Journaled* second = add("second");
    Journaled* third = add("third");
    first->other = second;
    scene->addChild(first);
    first->scheduleUpdate();
    third->scheduleUpdate();
    // The first turns itself off and the second on; the second starts with the next tick.
    frames(1);
    // "first" leaves the list in the middle of the tick, and "third" still gets its turn, exactly
    // once.
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "third:update"}));
    journal.clear();
    frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"third:update", "second:update"}));
    EXPECT_EQ(first->calls, 1);

    // Switching on twice is harmless; it can come back later.
    second->scheduleUpdate();
    EXPECT_TRUE(second->isUpdateScheduled());
    journal.clear();
    frames(1);
    // Scheduling again neither doubles the call nor moves the node in the order.
    EXPECT_EQ(journal, (std::vector<std::string>{"third:update", "second:update"}));
    first->scheduleUpdate();
    journal.clear();
    frames(1);
    // Coming back counts as a new scheduling, so it now runs last.
    EXPECT_EQ(journal.back(), "first");
}

TEST_F(Scheduling, AnUpdateUnscheduledEarlierInTheTickIsNotCalled) {
    Journaled* a = add("a");
    Journaled* b = add("b");
    a->schedule([&](float) { b->unscheduleUpdate(); }, "stopper");
    a->scheduleUpdateWithPriority(-5);
    b->scheduleUpdate();
    // The timer runs after updates: the first tick still updates b.
    frames(1);
    journal.clear();
    frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:update"}));

    struct Killer : Node {
        Node* victim = nullptr;
        void update(float) override { victim->unscheduleUpdate(); }
    };
    auto* killer = new Killer();
    killer->autoreleaseRef();
    killer->victim = b;
    scene->addChild(killer);
    // Puts it ahead of both a (-5) and b, so b is unscheduled in the same pass that would have
    // reached it.
    killer->scheduleUpdateWithPriority(-10);
    b->scheduleUpdate();
    frames(1);  // b was scheduled before the tick, but is gone by its turn
    journal.clear();
    frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:update"}));
}

struct TimerCase {
    std::string name;
    float interval;
    // Firings after the first: 2 means three in all, and 0 means one.
    unsigned int repeat;
    // Stands in place of the first interval and is not added to it.
    float delay;
    std::vector<int> expected;  // frames that fire, within the first 130
};

// At 60 steps a second, 0.5 s is 30 steps. The first step of a waiting timer is not counted, so it
// fires on frame 1 + 30 = 31 and then every 30. A delay of 1 s gives 1 + 60 = 61, and 0.7 s gives
// 1 + 42 = 43. With neither interval nor delay there is nothing to wait for, and it fires from
// frame 1.
TEST_F(Scheduling, TimersWithIntervalRepeatAndDelay) {
    std::vector<TimerCase> cases = {
        {"every 0.5 s", 0.5f, Scheduler::REPEAT_FOREVER, 0.0f, {31, 61, 91, 121}},
        {"repeat 2 after a 1 s delay", 0.5f, 2, 1.0f, {61, 91, 121}},
        {"for ever after a delay", 0.25f, Scheduler::REPEAT_FOREVER, 1.5f, {91, 106, 121}},
        {"once", 0.0f, 0, 0.7f, {43}},
        {"every frame, 3 times", 0.0f, 2, 0.0f, {1, 2, 3}},
    };
    for (const TimerCase& c : cases) {
        SCOPED_TRACE(c.name);
        Node* n = Node::create();
        scene->addChild(n);
        std::vector<int> fired;
        int frame = 0;
        n->schedule([&](float) { fired.push_back(frame); }, c.interval, c.repeat, c.delay, "t");
        EXPECT_TRUE(n->isScheduled("t"));
        for (frame = 1; frame <= 130; ++frame) frames(1);
        EXPECT_EQ(fired, c.expected);
        // A timer with a limited count removes itself after its last firing.
        EXPECT_EQ(n->isScheduled("t"), c.repeat == Scheduler::REPEAT_FOREVER);
        // Ends the endless timers too; their callbacks refer to fired and frame, which go away
        // with this round of the loop.
        n->removeFromParent();
    }
}

TEST_F(Scheduling, TimersMayUnscheduleAndRescheduleThemselves) {
    Node* n = Node::create();
    scene->addChild(n);
    int fired = 0;
    n->schedule(
        [&](float) {
            if (++fired == 2) n->unschedule("self");
        },
        "self");
    frames(5);
    EXPECT_EQ(fired, 2);
    EXPECT_FALSE(n->isScheduled("self"));

    // A one-shot that schedules its own key again from its callback: a chain of one-shots.
    int chain = 0;
    // A named std::function, because the callback has to refer to itself. It is captured by
    // reference and must outlive the whole chain.
    std::function<void(float)> again = [&](float) {
        // The key belongs to the timer that is firing right now; the new one must survive that
        // timer's end.
        if (++chain < 3) n->scheduleOnce(again, 0.0f, "chain");
    };
    n->scheduleOnce(again, 0.0f, "chain");
    frames(5);
    EXPECT_EQ(chain, 3);
    EXPECT_FALSE(n->isScheduled("chain"));
}

TEST_F(Scheduling, OffSceneTargetsArePausedAndCleanupUnschedules) {
    Journaled* n = Journaled::create("n", &journal);
    RefPtr<Journaled> keep(n);  // off the scene nothing else owns it past the frame
    // Accepted off the scene, but nothing runs until the node enters.
    n->scheduleUpdate();
    int fired = 0;
    n->schedule([&](float) { ++fired; }, "t");
    frames(3);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(fired, 0);
    scene->addChild(n);
    // Drops the entries made by entering, so that only the update is compared.
    journal.clear();
    frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"n:update"}));
    EXPECT_EQ(fired, 1);
    n->removeFromParent();
    EXPECT_FALSE(n->isUpdateScheduled());
    EXPECT_FALSE(n->isScheduled("t"));
}

}  // namespace
