/*
 * Checks reference counts, containers, geometry, the task queue and the log. The counting tests
 * use small classes that raise an int when deleted, so a test can tell that an object died without
 * touching it. An object starts with one reference; autoreleaseRef() hands that to the pool, which
 * gives it up at clear(). Pool, queue and log are shared between tests, so the tests that use them
 * clear them.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/base/Base.h"

using namespace engine;

namespace {
class Counted : public Ref {
public:
    explicit Counted(int* deletions) : _deletions(deletions) {}
    ~Counted() override { ++*_deletions; }

private:
    int* _deletions;
};

class Initialised : public Counted {
public:
    using Counted::Counted;
    bool init(bool succeed) { return succeed; }
};

// An init of another name, kept protected with the destructor, as many classes do.
class Guarded : public Counted {
public:
    static Guarded* create(int* deletions, int value) {
        // The pointer to the protected init is formed inside the class, where access is allowed;
        // finishCreate then only calls through it.
        return finishCreate(new Guarded(deletions), &Guarded::initWithValue, value);
    }
    int value = 0;

protected:
    using Counted::Counted;
    ~Guarded() override = default;
    bool initWithValue(int v) {
        value = v;
        return v >= 0;
    }
};
}  // namespace

TEST(RefCounting, FinishCreateCallsAnInitOfAnotherNameThatTheClassKeepsProtected) {
    int deletions = 0;
    Guarded* made = Guarded::create(&deletions, 7);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->value, 7);
    // A failed init deletes the object at once, before any clear(): deletions is 1 here while the
    // object made with 7 still lives.
    EXPECT_EQ(Guarded::create(&deletions, -1), nullptr);
    EXPECT_EQ(deletions, 1);
    AutoreleasePool::getInstance().clear();
    EXPECT_EQ(deletions, 2);
}

TEST(RefCounting, FinishCreateAutoreleasesOnSuccessAndDeletesOnFailure) {
    int deletions = 0;
    Initialised* made = finishCreate(new Initialised(&deletions), true);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(finishCreate(new Initialised(&deletions), false), nullptr);
    EXPECT_EQ(deletions, 1);
    AutoreleasePool::getInstance().clear();
    EXPECT_EQ(deletions, 2);
}

TEST(RefCounting, AutoreleasedObjectDiesAtDrainUnlessRetained) {
    int deletions = 0;
    auto* kept = new Counted(&deletions);
    auto* dropped = new Counted(&deletions);
    kept->autoreleaseRef();
    dropped->autoreleaseRef();
    // Two references now: the pool's goes at clear(), this one keeps the object.
    kept->retainRef();
    AutoreleasePool::getInstance().clear();
    EXPECT_EQ(deletions, 1);
    EXPECT_EQ(kept->getReferenceCount(), 1u);
    kept->releaseRef();
    EXPECT_EQ(deletions, 2);
}

TEST(RefCounting, ContainersOwnOneReferenceEach) {
    int deletions = 0;
    auto* a = new Counted(&deletions);
    {
        // Counts: 1 from new, 3 after two pushes of the same object, 5 with the copy, 4 after
        // eraseObject takes out one of the two entries, 5 with the map. The second insert under
        // "x" replaces the first and releases it. Leaving the block returns all but the first
        // reference.
        Vector<Counted*> v;
        v.pushBack(a);
        v.pushBack(a);
        EXPECT_EQ(a->getReferenceCount(), 3u);
        Vector<Counted*> copy = v;
        EXPECT_EQ(a->getReferenceCount(), 5u);
        v.eraseObject(a);
        EXPECT_EQ(a->getReferenceCount(), 4u);
        Map<std::string, Counted*> m;
        m.insert("x", a);
        m.insert("x", a);
        EXPECT_EQ(a->getReferenceCount(), 5u);
    }
    EXPECT_EQ(a->getReferenceCount(), 1u);
    // p takes a second reference, so releaseRef() leaves one and reset() removes the last.
    RefPtr<Counted> p(a);
    a->releaseRef();
    EXPECT_EQ(deletions, 0);
    p.reset();
    EXPECT_EQ(deletions, 1);
}

TEST(Geometry, RectEdgesAreInsideAndTransformsInvert) {
    Rect r(10, 20, 30, 40);
    EXPECT_TRUE(r.containsPoint({10, 20}));
    // The far corner, 10 + 30 and 20 + 40, counts as inside.
    EXPECT_TRUE(r.containsPoint({40, 60}));
    EXPECT_FALSE(r.containsPoint({40.01f, 60}));
    AffineTransform t{2, 0, 0, 3, 5, 7};
    Vec2 p = t.inverse().apply(t.apply(Vec2(1.5f, -2.0f)));
    EXPECT_TRUE(p.equals({1.5f, -2.0f}));
    EXPECT_EQ(Color4B(Color4F(Color4B(12, 34, 56, 78))), Color4B(12, 34, 56, 78));
}

TEST(TaskQueue, RunsInPostedOrderAndDefersTasksPostedWhileRunning) {
    TaskQueue& queue = TaskQueue::getInstance();
    queue.clear();
    std::vector<int> order;
    std::thread worker([&] { queue.post([&] { order.push_back(1); }); });
    // join() makes sure that 1 is queued before 2; without it the order would be open.
    worker.join();
    queue.post([&] {
        order.push_back(2);
        // Left for the next runPending(), so a task that posts itself again cannot hold up the
        // current pass.
        queue.post([&] { order.push_back(3); });
    });
    EXPECT_EQ(queue.runPending(), 2u);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_EQ(queue.runPending(), 1u);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST(Log, KeepsFormattedLines) {
    Log::clear();
    log("loaded %s with %d rows", "Item.csv", 210);
    EXPECT_TRUE(Log::contains("loaded Item.csv with 210 rows"));
    EXPECT_EQ(Log::count("Item.csv"), 1u);
    Log::clear();
    EXPECT_TRUE(Log::lines().empty());
}

// A reader that keeps size() as its mark (the host's log echo, the driver's log marks) sees every
// later line, also once the oldest lines are dropped for the capacity.
TEST(Log, AMarkStillReachesNewLinesOnceTheOldestAreDropped) {
    Log::clear();
    Log::setCapacity(3);
    for (int i = 0; i < 3; ++i) log("line %d", i);
    size_t mark = Log::size();
    EXPECT_EQ(mark, 3u);
    log("line 3");
    log("line 4");
    size_t end = 0;
    EXPECT_EQ(Log::linesFrom(mark, &end), (std::vector<std::string>{"line 3", "line 4"}));
    EXPECT_EQ(end, 5u);
    EXPECT_EQ(Log::lines(), (std::vector<std::string>{"line 2", "line 3", "line 4"}));
    // A mark older than the kept lines gives what is still kept.
    EXPECT_EQ(Log::linesFrom(0).size(), 3u);
    EXPECT_TRUE(Log::linesFrom(end).empty());
    // The log is shared, so a capacity of 3 would carry on into later tests.
    Log::setCapacity(100000);
    Log::clear();
    EXPECT_EQ(Log::size(), 0u);
}
