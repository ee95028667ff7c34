/*
 * Checks which listeners a touch reaches and in what order, by feeding touches straight into the
 * dispatcher and comparing a journal of callbacks with the expected lines. A began walks the
 * listeners from front to back, and those that return true are claimers, which receive the rest of
 * that touch. The first fixture covers ordering, swallowing, several fingers, pausing and removal
 * in the middle of a callback. The second builds a small fixed tree and checks that the order kept
 * between touches follows changes to the tree and its listeners, and that the predicted claimers
 * match the real delivery.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Base.h"
#include "engine/core/Core.h"
#include "engine/input/Input.h"

using namespace engine;

namespace {

// A scene with listeners that record what reaches them.
class TouchDispatch : public ::testing::Test {
protected:
    // Starts from a new director and an empty log, so listeners and messages of an earlier test
    // cannot show up. The dispatcher is fetched after the old director is gone. The tests send
    // touches without running a frame first, so they rely on the scene being the running one as
    // soon as runWithScene returns.
    void SetUp() override {
        Director::destroyInstance();
        Log::clear();
        scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
        dispatcher = Director::getInstance()->getEventDispatcher();
    }
    void TearDown() override { Director::destroyInstance(); }

    // A listener that claims (or not) and writes "<name>:<phase>" to the journal.
    EventListenerTouchOneByOne* recorder(const std::string& name, bool claims, bool swallows) {
        auto* listener = EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(swallows);
        // The name is captured by value because the callback outlives this call. The journal
        // belongs to the fixture, so the lines of different listeners end up in one sequence.
        listener->onTouchBegan = [this, name, claims](Touch*, Event*) {
            journal.push_back(name + ":began");
            return claims;
        };
        listener->onTouchMoved = [this, name](Touch*, Event*) { journal.push_back(name + ":moved"); };
        listener->onTouchEnded = [this, name](Touch*, Event*) { journal.push_back(name + ":ended"); };
        listener->onTouchCancelled = [this, name](Touch*, Event*) { journal.push_back(name + ":cancelled"); };
        return listener;
    }
    // The defaults claim without swallowing, so a touch passes on to the nodes behind and the
    // journal shows the whole order.
    Node* nodeWith(const std::string& name, Node* parent, bool claims = true, bool swallows = false,
                   float globalZ = 0.0f, int localZ = 0) {
        Node* n = Node::create();
        n->setName(name);
        n->setGlobalZOrder(globalZ);
        parent->addChild(n, localZ);
        dispatcher->addEventListenerWithSceneGraphPriority(recorder(name, claims, swallows), n);
        return n;
    }
    // Sends both phases at one point with finger 0, so a listener that claims leaves a began and
    // an ended line, and one that refuses leaves just the began.
    void tap(const Vec2& p = Vec2(10, 10)) {
        dispatcher->touchBegan(0, p);
        dispatcher->touchEnded(0, p);
    }

    Scene* scene = nullptr;
    EventDispatcher* dispatcher = nullptr;
    std::vector<std::string> journal;
};

// A higher global z comes first, so block (1000) precedes interface (255). The nodes left at 0 are
// drawn as under, layer, widget, later and are reached in reverse. Among the fixed priorities -5
// comes before -1, and +1 waits until the nodes are done. Nothing swallows here, so the whole
// order shows, and the ended lines repeat the order of the began lines.
TEST_F(TouchDispatch, OrderIsNegativeFixedThenNodesByGlobalZAndDrawOrderThenPositiveFixed) {
    dispatcher->addEventListenerWithFixedPriority(recorder("fixed+1", true, false), 1);
    dispatcher->addEventListenerWithFixedPriority(recorder("fixed-1", true, false), -1);
    dispatcher->addEventListenerWithFixedPriority(recorder("fixed-5", true, false), -5);
    Node* layer = nodeWith("layer", scene);
    nodeWith("widget", layer);                    // drawn after its parent
    nodeWith("under", layer, true, false, 0, -1);  // negative z: drawn before its parent
    nodeWith("later", scene);                     // drawn after the whole layer
    nodeWith("interface", scene, true, false, 255);
    nodeWith("block", scene, true, false, 1000);
    tap();
    EXPECT_EQ(journal, (std::vector<std::string>{"fixed-5:began", "fixed-1:began", "block:began",
                                                 "interface:began", "later:began", "widget:began", "layer:began",
                                                 "under:began", "fixed+1:began", "fixed-5:ended",
                                                 "fixed-1:ended", "block:ended", "interface:ended", "later:ended",
                                                 "widget:ended", "layer:ended", "under:ended", "fixed+1:ended"}));
}

// Touches go from the last node added to the first. The refusal of top makes its swallow flag
// count for nothing, so middle is asked; middle claims and swallows, so bottom hears neither the
// began nor the ended.
TEST_F(TouchDispatch, ASwallowingClaimStopsTheBeganButARefusalDoesNot) {
    nodeWith("bottom", scene, true, false);
    nodeWith("middle", scene, true, true);
    nodeWith("top", scene, false, true);  // swallowing, but it does not claim
    tap();
    EXPECT_EQ(journal, (std::vector<std::string>{"top:began", "middle:began", "middle:ended"}));
}

// The cancel finishes the touch, so the ended sent after it for the same finger finds no claimer
// and leaves no line.
TEST_F(TouchDispatch, MovesEndsAndCancelsGoOnlyToClaimers) {
    nodeWith("claims", scene, true, false);
    nodeWith("refuses", scene, false, false);
    dispatcher->touchBegan(0, Vec2(1, 1));
    dispatcher->touchMoved(0, Vec2(2, 2));
    dispatcher->touchCancelled(0, Vec2(2, 2));
    dispatcher->touchEnded(0, Vec2(2, 2));  // already over
    EXPECT_EQ(journal, (std::vector<std::string>{"refuses:began", "claims:began", "claims:moved",
                                                 "claims:cancelled"}));
}

TEST_F(TouchDispatch, TheTouchCarriesItsLocations) {
    Node* n = Node::create();
    scene->addChild(n);
    auto* listener = EventListenerTouchOneByOne::create();
    std::vector<Vec2> seen;
    Node* target = nullptr;
    // The target is noted inside the callback, where the event tells which node the listener is
    // being called for.
    listener->onTouchBegan = [&](Touch* t, Event* e) {
        target = e->getCurrentTarget();
        return true;
    };
    // Each move overwrites the record, so the values checked are those of the second move: the
    // previous location is the first move's (15, 22), the start stays (10, 20), and the delta is
    // (30, 40) minus (15, 22), or (15, 18).
    listener->onTouchMoved = [&](Touch* t, Event*) {
        seen = {t->getLocation(), t->getPreviousLocation(), t->getStartLocation(), t->getDelta()};
    };
    dispatcher->addEventListenerWithSceneGraphPriority(listener, n);
    dispatcher->touchBegan(3, Vec2(10, 20));
    dispatcher->touchMoved(3, Vec2(15, 22));
    dispatcher->touchMoved(3, Vec2(30, 40));
    EXPECT_EQ(target, n);
    EXPECT_EQ(seen, (std::vector<Vec2>{{30, 40}, {15, 22}, {10, 20}, {15, 18}}));
}

// The loose node and the one in the other scene both claim and swallow, so reaching either would
// add a line to the journal. The hidden node is heard because visibility plays no part in touch
// order.
TEST_F(TouchDispatch, NodesOffTheRunningSceneAreSkippedHiddenOnesAreNot) {
    Node* loose = Node::create();  // never added
    // With no parent to hold it, the node needs this reference to stay alive for the length of the
    // test.
    RefPtr<Node> keep(loose);
    dispatcher->addEventListenerWithSceneGraphPriority(recorder("loose", true, true), loose);
    Node* hidden = nodeWith("hidden", scene, true, false);
    hidden->setVisible(false);
    Scene* other = Scene::create();
    RefPtr<Scene> keepOther(other);
    nodeWith("elsewhere", other, true, true);
    tap();
    EXPECT_EQ(journal, (std::vector<std::string>{"hidden:began", "hidden:ended"}));

    // Taken out of the scene without cleanup: skipped; back in: heard again.
    journal.clear();
    // Keeps the node alive between leaving the scene and being added again. Since the removal does
    // no cleanup, its listener stays registered and is heard again without a new registration.
    RefPtr<Node> keepHidden(hidden);
    hidden->removeFromParentAndCleanup(false);
    tap();
    EXPECT_TRUE(journal.empty());
    scene->addChild(hidden);
    tap();
    EXPECT_EQ(journal, (std::vector<std::string>{"hidden:began", "hidden:ended"}));
}

// Both listeners return true and are set to swallow, yet the touch goes on to the node below. What
// decides is the listener's state after its callback returns, not the returned value alone, so
// neither of them gets an ended line.
TEST_F(TouchDispatch, AListenerTurnedOffOrRemovedInsideItsBeganNeitherClaimsNorSwallows) {
    nodeWith("below", scene, true, false);
    Node* widget = Node::create();
    scene->addChild(widget);
    auto* self = EventListenerTouchOneByOne::create();
    self->setSwallowTouches(true);
    self->onTouchBegan = [&](Touch*, Event*) {
        journal.push_back("widget:began");
        self->setEnabled(false);
        return true;
    };
    self->onTouchEnded = [&](Touch*, Event*) { journal.push_back("widget:ended"); };
    dispatcher->addEventListenerWithSceneGraphPriority(self, widget);

    Node* top = Node::create();
    scene->addChild(top);
    auto* removed = EventListenerTouchOneByOne::create();
    removed->setSwallowTouches(true);
    removed->onTouchBegan = [&](Touch*, Event*) {
        journal.push_back("top:began");
        // The listener is removed while its own callback is still running, and the callback goes
        // on to return true afterwards.
        dispatcher->removeEventListener(removed);
        return true;
    };
    dispatcher->addEventListenerWithSceneGraphPriority(removed, top);
    tap();
    EXPECT_EQ(journal, (std::vector<std::string>{"top:began", "widget:began", "below:began", "below:ended"}));
}

TEST_F(TouchDispatch, ANodeRemovedInsideItsOwnBeganStaysValidAndIsForgotten) {
    // Reports its own destruction through a flag outside the node, and carries a string that can
    // be read back after the removal to show that the object still exists.
    struct Mortal : Node {
        bool* dead = nullptr;
        std::string tag = "alive";
        ~Mortal() override { *dead = true; }
    };
    bool dead = false;
    auto* node = new Mortal();
    node->dead = &dead;
    node->autoreleaseRef();
    scene->addChild(node);
    std::string seen;
    auto* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [&](Touch*, Event* e) {
        Node* target = e->getCurrentTarget();
        // The pool has already let go, so this drops the scene's reference, the last one the test
        // leaves in place. The dispatcher has to hold the node until the callback is over, or the
        // read of the tag below would touch a destroyed object.
        target->removeFromParent();  // its listener goes with it
        seen = static_cast<Mortal*>(target)->tag;
        return true;
    };
    listener->onTouchEnded = [&](Touch*, Event*) { journal.push_back("removed:ended"); };
    dispatcher->addEventListenerWithSceneGraphPriority(listener, node);
    nodeWith("below", scene, true, false);
    scene->reorderChild(node, 1);  // drawn last: reached first
    Director::getInstance()->mainLoop(1.0f / 60.0f);  // the pool lets go of the creation reference
    tap();
    EXPECT_EQ(seen, "alive");
    // The node must also be gone once the tap is over: a reference held for the callback has to be
    // released afterwards.
    EXPECT_TRUE(dead);
    EXPECT_EQ(journal, (std::vector<std::string>{"below:began", "below:ended"}));
    EXPECT_FALSE(dispatcher->hasEventListenersForTarget(node));
}

// While finger 0 is down, the began of finger 1 is dropped, and so is its ended. With multi-touch
// on, each finger makes its own claim, so the same listener records two of each.
TEST_F(TouchDispatch, ASecondFingerIsIgnoredUnlessMultiTouchIsOn) {
    nodeWith("layer", scene, true, false);
    dispatcher->touchBegan(0, Vec2(1, 1));
    dispatcher->touchBegan(1, Vec2(2, 2));
    dispatcher->touchEnded(1, Vec2(2, 2));
    dispatcher->touchEnded(0, Vec2(1, 1));
    EXPECT_EQ(journal, (std::vector<std::string>{"layer:began", "layer:ended"}));

    journal.clear();
    dispatcher->setMultiTouchEnabled(true);
    dispatcher->touchBegan(0, Vec2(1, 1));
    dispatcher->touchBegan(1, Vec2(2, 2));
    // Both fingers are listed while they are down, in the order of their ids.
    EXPECT_EQ(dispatcher->getActiveTouchIds(), (std::vector<int>{0, 1}));
    dispatcher->touchEnded(1, Vec2(2, 2));
    dispatcher->touchEnded(0, Vec2(1, 1));
    EXPECT_EQ(journal, (std::vector<std::string>{"layer:began", "layer:began", "layer:ended", "layer:ended"}));
}

// The claimers are settled at the began. The block added afterwards, though in front and
// swallowing, does not take the ended away from chair; from the next touch on it comes first and
// keeps chair from hearing anything.
TEST_F(TouchDispatch, AClaimSurvivesABlockAddedDuringTheTouch) {
    nodeWith("chair", scene, true, true);
    dispatcher->touchBegan(0, Vec2(1, 1));
    nodeWith("block", scene, true, true, 1000);
    dispatcher->touchEnded(0, Vec2(1, 1));
    tap();
    EXPECT_EQ(journal, (std::vector<std::string>{"chair:began", "chair:ended", "block:began", "block:ended"}));
}

TEST_F(TouchDispatch, ListenersGoWithTheirNodesCleanupAndBadRegistrationsAreLogged) {
    Node* n = nodeWith("gone", scene, true, false);
    EXPECT_TRUE(dispatcher->hasEventListenersForTarget(n));
    // This form of removal cleans up too, so the listener goes with the node, unlike
    // removeFromParentAndCleanup(false), which leaves it registered.
    n->removeFromParent();
    tap();
    EXPECT_TRUE(journal.empty());

    // Priority 0 is refused for fixed listeners, and a scene graph listener is refused without a
    // node. Both refusals are logged and register nothing, so the tap that follows leaves the
    // journal empty.
    dispatcher->addEventListenerWithFixedPriority(recorder("zero", true, false), 0);
    dispatcher->addEventListenerWithSceneGraphPriority(recorder("nobody", true, false), nullptr);
    EXPECT_TRUE(Log::contains("priority other than 0"));
    EXPECT_TRUE(Log::contains("needs a listener and a node"));
    tap();
    EXPECT_TRUE(journal.empty());
}

// A node's own listeners are paused, resumed and removed without touching the others or their
// order; the recursive forms take the subtree.
TEST_F(TouchDispatch, ANodesOwnListenersComeAndGoAndTheRestKeepTheirOrder) {
    // Kept in a variable because it is removed later. It is registered between first and third at
    // the same priority, so its removal shows whether the other two keep their places.
    EventListenerTouchOneByOne* second = recorder("second", false, false);
    dispatcher->addEventListenerWithFixedPriority(recorder("first", false, false), 1);
    dispatcher->addEventListenerWithFixedPriority(second, 1);
    dispatcher->addEventListenerWithFixedPriority(recorder("third", false, false), 1);
    Node* panel = nodeWith("panel", scene, false);
    dispatcher->addEventListenerWithSceneGraphPriority(recorder("panel again", false, false), panel);
    Node* button = nodeWith("button", panel, false);
    // Sends a began and returns a copy of the journal. No listener here claims, so the cancel adds
    // no line; it ends the touch, so that the next began for finger 0 starts a new one.
    auto began = [this] {
        journal.clear();
        dispatcher->touchBegan(0, Vec2(10, 10));
        dispatcher->touchCancelled(0, Vec2(10, 10));
        return journal;
    };
    using Lines = std::vector<std::string>;
    // Listeners on one node, like fixed ones of equal priority, run in the order they were
    // registered: panel comes before panel again. Between nodes it is the reverse of drawing, so
    // the child button comes before its parent.
    EXPECT_EQ(began(), (Lines{"button:began", "panel:began", "panel again:began", "first:began", "second:began",
                              "third:began"}));

    dispatcher->removeEventListener(second);
    // Without the second argument this pauses both listeners of panel but leaves its child button
    // listening.
    dispatcher->pauseEventListenersForTarget(panel);
    EXPECT_EQ(began(), (Lines{"button:began", "first:began", "third:began"}));
    dispatcher->pauseEventListenersForTarget(panel, true);
    EXPECT_EQ(began(), (Lines{"first:began", "third:began"}));
    // Resumes the panel's own listeners and no more, so button, paused by the recursive call,
    // stays silent until the recursive resume below.
    dispatcher->resumeEventListenersForTarget(panel);
    EXPECT_EQ(began(), (Lines{"panel:began", "panel again:began", "first:began", "third:began"}));
    dispatcher->resumeEventListenersForTarget(panel, true);

    dispatcher->removeEventListenersForTarget(panel);
    EXPECT_FALSE(dispatcher->hasEventListenersForTarget(panel));
    EXPECT_TRUE(dispatcher->hasEventListenersForTarget(button));
    EXPECT_EQ(began(), (Lines{"button:began", "first:began", "third:began"}));
    // The panel has no listeners of its own left, but the recursive form still goes down to button
    // and removes that one.
    dispatcher->removeEventListenersForTarget(panel, true);
    EXPECT_EQ(began(), (Lines{"first:began", "third:began"}));
}

// A contact listener is listed while its node is in the running scene and it is enabled. The one
// on the other scene is left out from the start, and the first drops out as soon as it is
// disabled.
TEST_F(TouchDispatch, ContactListenersOfTheRunningSceneAreListed) {
    auto* mine = EventListenerPhysicsContact::create();
    dispatcher->addEventListenerWithSceneGraphPriority(mine, scene);
    Scene* other = Scene::create();
    RefPtr<Scene> keep(other);
    dispatcher->addEventListenerWithSceneGraphPriority(EventListenerPhysicsContact::create(), other);
    auto listeners = dispatcher->getPhysicsContactListeners();
    ASSERT_EQ(listeners.size(), 1u);
    EXPECT_EQ(listeners[0].get(), mine);
    mine->setEnabled(false);
    EXPECT_TRUE(dispatcher->getPhysicsContactListeners().empty());
}

// The touch order is kept between touches: every change it depends on, between two touches or
// during one, must show in the next touch, and the prediction must agree with the delivery.
class TouchOrderCache : public TouchDispatch {
public:  // the cases' lambdas reach in
    using TouchDispatch::dispatcher;
    using TouchDispatch::scene;

    // The tests below also call this between cases to rebuild the tree with a new director.
    // Clearing the hooks keeps one case's hook out of the first tap of the next.
    void SetUp() override {
        TouchDispatch::SetUp();
        hooks.clear();
        // Draw order scene, a, c (a's child), b: touches go to b, c, a.
        a = add("a", scene);
        c = add("c", a);
        b = add("b", scene);
    }
    // A node whose listener claims without swallowing, records its began and runs its hook.
    Node* add(const std::string& name, Node* parent) {
        Node* n = Node::create();
        n->setName(name);
        parent->addChild(n);
        auto* listener = EventListenerTouchOneByOne::create();
        // The name is recorded before the hook runs, so it is there even if the hook changes the
        // tree. Hooks are looked up by name at each call, which lets a test install one after the
        // node was added.
        listener->onTouchBegan = [this, name](Touch*, Event*) {
            began.push_back(name);
            if (auto hook = hooks.find(name); hook != hooks.end()) hook->second();
            return true;
        };
        dispatcher->addEventListenerWithSceneGraphPriority(listener, n);
        listeners[name] = listener;
        return n;
    }
    // The names the prediction gives, then the names a real touch reached.
    std::vector<std::string> predicted() const {
        // Asks the dispatcher who would claim a touch at this point without sending one, so no
        // callback runs and the list of began names stays as it was.
        std::vector<std::string> names;
        for (EventListenerTouchOneByOne* l : dispatcher->getTouchClaimersAt(Vec2(5, 5)))
            names.push_back(l->getAssociatedNode()->getName());
        return names;
    }
    // Returns the names of one complete touch. The ended matters: without it the finger would
    // still count as down at the next call.
    std::vector<std::string> tapNames() {
        began.clear();
        dispatcher->touchBegan(0, Vec2(5, 5));
        dispatcher->touchEnded(0, Vec2(5, 5));
        return began;
    }

    Node* a = nullptr;
    Node* b = nullptr;
    Node* c = nullptr;
    std::vector<std::string> began;
    std::map<std::string, std::function<void()>> hooks;
    std::map<std::string, EventListenerTouchOneByOne*> listeners;
};

using Names = std::vector<std::string>;

// Each case warms the order, makes one change and compares the prediction before a new touch is
// sent, so the prediction has to notice the change by itself. Raising a to local z 1 takes its
// child c along and gives c, a, b. A global z of 5 on a moves a alone, and c stays behind b.
TEST_F(TouchOrderCache, ChangesBetweenTouchesShowInTheNextOne) {
    struct Case {
        const char* name;
        std::function<void(TouchOrderCache&)> change;
        Names expected;
    };
    const Case cases[] = {
        {"nothing", [](TouchOrderCache&) {}, {"b", "c", "a"}},
        {"a re-ordered above b", [](TouchOrderCache& t) { t.a->setLocalZOrder(1); }, {"c", "a", "b"}},
        {"b re-ordered below the scene",
         [](TouchOrderCache& t) { t.scene->reorderChild(t.b, -1); },
         {"c", "a", "b"}},
        {"a given a global z", [](TouchOrderCache& t) { t.a->setGlobalZOrder(5); }, {"a", "b", "c"}},
        {"b removed", [](TouchOrderCache& t) { t.b->removeFromParent(); }, {"c", "a"}},
        {"c moved to the top",
         [](TouchOrderCache& t) {
             // Holds c while it has no parent, between the removal and the new place directly
             // under the scene.
             RefPtr<Node> keep(t.c);
             t.c->removeFromParentAndCleanup(false);
             t.scene->addChild(t.c);
         },
         {"c", "b", "a"}},
        {"d added on top", [](TouchOrderCache& t) { t.add("d", t.scene); }, {"d", "b", "c", "a"}},
        {"b's listener disabled", [](TouchOrderCache& t) { t.listeners["b"]->setEnabled(false); }, {"c", "a"}},
        {"a's listeners paused", [](TouchOrderCache& t) { t.dispatcher->pauseEventListenersForTarget(t.a); },
         {"b", "c"}},
        {"c's listener removed", [](TouchOrderCache& t) { t.dispatcher->removeEventListener(t.listeners["c"]); },
         {"b", "a"}},
        {"a hidden: visibility does not count", [](TouchOrderCache& t) { t.a->setVisible(false); },
         {"b", "c", "a"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        SetUp();
        ASSERT_EQ(tapNames(), (Names{"b", "c", "a"}));  // the order is cached now
        k.change(*this);
        EXPECT_EQ(predicted(), k.expected);
        EXPECT_EQ(tapNames(), k.expected);
        // The second tap follows no further change, so it checks the order as kept from the first.
        EXPECT_EQ(tapNames(), k.expected) << "and stays so";
    }
}

TEST_F(TouchOrderCache, AReplacedSceneTakesTheTouches) {
    ASSERT_EQ(tapNames(), (Names{"b", "c", "a"}));
    Scene* next = Scene::create();
    add("e", next);
    // The new scene takes over in the frame run next, so the touch is sent after it. The old nodes
    // must then get nothing, although the order with b, c and a was in use a moment before.
    Director::getInstance()->replaceScene(next);
    Director::getInstance()->mainLoop(1.0f / 60.0f);
    EXPECT_EQ(tapNames(), (Names{"e"}));
}

// A touch keeps the order it began with, so a node added or raised by b's hook shows up in the
// next touch. Removals count at once: a listener that has gone is passed over even though it was
// in that order.
TEST_F(TouchOrderCache, ChangesDuringATouchShowInTheNextOne) {
    struct Case {
        const char* name;
        std::function<void(TouchOrderCache&)> hookOfB;
        Names during;
        Names after;
    };
    const Case cases[] = {
        // Not in the order this touch began with; first in the next.
        {"b adds d on top", [](TouchOrderCache& t) { t.add("d", t.scene); }, {"b", "c", "a"}, {"d", "b", "c", "a"}},
        // c goes with its parent: not reached any more.
        {"b removes a", [](TouchOrderCache& t) { t.a->removeFromParent(); }, {"b"}, {"b"}},
        {"b removes c's listener",
         [](TouchOrderCache& t) { t.dispatcher->removeEventListener(t.listeners["c"]); },
         {"b", "a"},
         {"b", "a"}},
        {"b raises a", [](TouchOrderCache& t) { t.a->setLocalZOrder(1); }, {"b", "c", "a"}, {"c", "a", "b"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        SetUp();
        ASSERT_EQ(tapNames(), (Names{"b", "c", "a"}));
        // The change runs in the first touch and not in the second; otherwise the case that adds d
        // would add another one. The flag lives inside the stored function, which is why the
        // lambda is mutable.
        hooks["b"] = [this, change = k.hookOfB, once = true]() mutable {
            if (once) change(*this);
            once = false;
        };
        EXPECT_EQ(tapNames(), k.during);
        // By now the hook has changed the tree, so the prediction must already give the order of
        // the next touch, not of the one just finished.
        EXPECT_EQ(predicted(), k.after);
        EXPECT_EQ(tapNames(), k.after);
    }
}

}  // namespace
