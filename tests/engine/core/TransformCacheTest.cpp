// The cached transforms: after any change (a setter, a new parent, a change above, an action in
// the middle of a frame) the world transform a node reports equals one computed afresh from the
// poses of the node and its ancestors, whenever it is read: before the next frame, during it,
// by the hit tests and by the driver.

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "CoreFixture.h"
#include "engine/input/EventDispatcher.h"
#include "engine/testing/Driver.h"
#include "engine/ui/Widget.h"

using namespace engine;
using core_test::CoreFixture;

namespace {

// The node's transform to its parent, from its pose alone.
AffineTransform freshLocal(const Node* n) {
    const double radians = static_cast<double>(n->getRotation()) * std::numbers::pi / 180.0;
    const float cosine = static_cast<float>(std::cos(radians));
    const float sine = static_cast<float>(std::sin(radians));
    AffineTransform t;
    t.a = cosine * n->getScaleX();
    t.b = -sine * n->getScaleX();
    t.c = sine * n->getScaleY();
    t.d = cosine * n->getScaleY();
    const Vec2 anchor = n->isIgnoreAnchorPointForPosition()
                            ? Vec2::ZERO
                            : Vec2(n->getAnchorPoint().x * n->getContentSize().width,
                                   n->getAnchorPoint().y * n->getContentSize().height);
    t.tx = n->getPosition().x - (t.a * anchor.x + t.c * anchor.y);
    t.ty = n->getPosition().y - (t.b * anchor.x + t.d * anchor.y);
    return t;
}

// The world transform from the root down, nothing cached.
AffineTransform freshWorld(const Node* n) {
    std::vector<const Node*> chain;
    for (const Node* p = n; p; p = p->getParent()) chain.push_back(p);
    AffineTransform t = freshLocal(chain.back());
    for (auto it = chain.rbegin() + 1; it != chain.rend(); ++it) t = t.concat(freshLocal(*it));
    return t;
}

::testing::AssertionResult sameTransform(const AffineTransform& got, const AffineTransform& want) {
    const float parts[][2] = {{got.a, want.a}, {got.b, want.b}, {got.c, want.c},
                              {got.d, want.d}, {got.tx, want.tx}, {got.ty, want.ty}};
    for (const auto& p : parts) {
        if (std::fabs(p[0] - p[1]) > 1e-3f) {
            return ::testing::AssertionFailure() << "got (" << got.a << " " << got.b << " " << got.c << " " << got.d
                                                 << " " << got.tx << " " << got.ty << "), want (" << want.a << " "
                                                 << want.b << " " << want.c << " " << want.d << " " << want.tx << " "
                                                 << want.ty << ")";
        }
    }
    return ::testing::AssertionSuccess();
}

// Every node of the subtree reports what a fresh computation gives, by each way of reading.
void expectCurrent(const Node* root, const std::string& where) {
    std::vector<const Node*> stack{root};
    while (!stack.empty()) {
        const Node* n = stack.back();
        stack.pop_back();
        SCOPED_TRACE(where + ": node \"" + n->getName() + "\"");
        const AffineTransform want = freshWorld(n);
        EXPECT_TRUE(sameTransform(n->getCachedWorldTransform(), want));
        EXPECT_TRUE(sameTransform(n->getNodeToWorldTransform(), want));
        EXPECT_TRUE(sameTransform(n->getNodeToParentTransform(), freshLocal(n)));
        EXPECT_TRUE(n->convertToWorldSpace(Vec2(3, 7)).equals(want.apply(Vec2(3, 7)), 1e-3f));
        for (const Node* child : n->getChildren()) stack.push_back(child);
    }
}

Node* makeNode(const std::string& name, Vec2 position, Size size = Size::ZERO, Vec2 anchor = Vec2::ANCHOR_BOTTOM_LEFT) {
    Node* n = Node::create();
    n->setName(name);
    n->setContentSize(size);
    n->setAnchorPoint(anchor);
    n->setPosition(position);
    return n;
}

class TransformCache : public CoreFixture {
protected:
    // scene > a > (b > (c, w), d); every transform read once, so that all is cached.
    void build() {
        a = makeNode("a", {100, 50}, {200, 100}, Vec2::ANCHOR_MIDDLE);
        b = makeNode("b", {20, 10}, {40, 20}, {0.25f, 0.5f});
        b->setRotation(30);
        b->setScale(2, 1);
        c = makeNode("c", {5, 5}, {10, 10});
        d = makeNode("d", {-30, 40}, {16, 16}, Vec2::ANCHOR_MIDDLE);
        d->setRotation(-45);
        w = ui::Widget::create();
        w->setName("w");
        w->setContentSize({30, 30});
        w->setPosition({15, 15});
        w->setTouchEnabled(true);
        w->addTouchEventListener([this](Ref*, ui::Widget::TouchEventType type) {
            if (type == ui::Widget::TouchEventType::BEGAN) ++began;
        });
        scene->addChild(a);
        a->addChild(b);
        a->addChild(d);
        b->addChild(c);
        b->addChild(w);
        expectCurrent(scene, "built");
    }

public:
    Scene* theScene() const { return scene; }
    Node* a = nullptr;
    Node* b = nullptr;
    Node* c = nullptr;
    Node* d = nullptr;
    ui::Widget* w = nullptr;
    int began = 0;
};

}  // namespace

TEST_F(TransformCache, EveryChangeIsSeenByTheNextRead) {
    struct Case {
        std::string name;
        std::function<void(TransformCache&)> change;
    };
    const std::vector<Case> cases = {
        {"position", [](TransformCache& t) { t.b->setPosition(60, -20); }},
        {"position x", [](TransformCache& t) { t.b->setPositionX(-8); }},
        {"position y", [](TransformCache& t) { t.b->setPositionY(33); }},
        {"anchor", [](TransformCache& t) { t.b->setAnchorPoint(Vec2(1, 1)); }},
        {"content size, which moves the anchor in points", [](TransformCache& t) { t.b->setContentSize({80, 10}); }},
        {"uniform scale", [](TransformCache& t) { t.b->setScale(0.5f); }},
        {"two scales", [](TransformCache& t) { t.b->setScale(3, -1); }},
        {"scale x", [](TransformCache& t) { t.b->setScaleX(-2); }},
        {"scale y", [](TransformCache& t) { t.b->setScaleY(4); }},
        {"rotation", [](TransformCache& t) { t.b->setRotation(135); }},
        {"anchor ignored for position", [](TransformCache& t) { t.b->setIgnoreAnchorPointForPosition(true); }},
        {"a grandparent's change reaches the grandchild", [](TransformCache& t) { t.a->setRotation(90); }},
        {"the scene itself moved", [](TransformCache& t) { t.theScene()->setPosition(7, -3); }},
        {"reparented", [](TransformCache& t) {
             t.c->retainRef();
             t.c->removeFromParentAndCleanup(false);
             t.d->addChild(t.c);
             t.c->releaseRef();
         }},
        {"removed, changed above and re-added elsewhere", [](TransformCache& t) {
             t.b->retainRef();
             t.b->removeFromParentAndCleanup(false);
             t.b->setRotation(-10);
             // Read while it is a root of its own, so that all of it is current when it is added.
             expectCurrent(t.b, "while detached");
             t.a->setPosition(300, 300);
             t.d->addChild(t.b);
             t.b->releaseRef();
         }},
        {"reordered", [](TransformCache& t) { t.b->setLocalZOrder(5); }},
        {"hidden", [](TransformCache& t) { t.b->setVisible(false); }},
        {"changed, read, changed again above", [](TransformCache& t) {
             t.b->setPosition(1, 2);
             expectCurrent(t.theScene(), "between");
             t.a->setScale(0.25f);
             t.c->setRotation(12);
         }},
        {"widget resized", [](TransformCache& t) {
             t.w->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
             t.w->setContentSize({50, 8});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scene->removeAllChildren();
        scene->setPosition(0, 0);
        build();
        c.change(*this);
        expectCurrent(scene, "after the change");
        frames(1);
        expectCurrent(scene, "after a frame");
    }
}

TEST_F(TransformCache, ANodeNeverInASceneIsCurrentToo) {
    Node* root = makeNode("root", {10, 10}, {4, 4}, Vec2::ANCHOR_MIDDLE);
    Node* leaf = makeNode("leaf", {1, 2});
    root->addChild(leaf);
    expectCurrent(root, "first read");
    root->setRotation(45);
    expectCurrent(root, "after a turn");
}

// Steps of one frame, in order: a reader's action (added first), then the mover's; then an update
// callback reads again. The reader's read leaves everything current; the move must still show.
TEST_F(TransformCache, AChangeByAnActionIsSeenLaterInTheSameFrame) {
    build();
    int readsByAction = 0;
    int readsByUpdate = 0;
    Node* reader = Node::create();
    scene->addChild(reader);
    reader->runAction(RepeatForever::create(Sequence::create(CallFunc::create([&] {
        ++readsByAction;
        expectCurrent(scene, "read by an action, before the move");
    }), nullptr)));
    b->runAction(MoveBy::create(0.5f, Vec2(120, -60)));
    a->runAction(RotateBy::create(0.5f, 90));
    reader->schedule([&](float) {
        ++readsByUpdate;
        expectCurrent(scene, "read by an update, after the move");
    }, "read");
    Vec2 before = c->convertToWorldSpace(Vec2::ZERO);
    frames(10);
    EXPECT_FALSE(c->convertToWorldSpace(Vec2::ZERO).equals(before, 1.0f));
    EXPECT_EQ(readsByAction, 10);
    EXPECT_EQ(readsByUpdate, 10);
}

// The hit tests and the driver read the cached transforms: a node moved after a read is hit at
// its new place before the next frame.
TEST_F(TransformCache, AChangeThenAHitTestInTheSameFrame) {
    build();
    Driver driver;
    const Vec2 oldCentre = Driver::worldCentre(w);
    ASSERT_TRUE(driver.touchDown(oldCentre));
    ASSERT_TRUE(driver.touchUp(oldCentre));
    ASSERT_EQ(began, 1);

    b->setPosition(-150, 120);
    const Vec2 newCentre = Driver::worldCentre(w);
    EXPECT_TRUE(newCentre.equals(freshWorld(w).apply(Vec2(15, 15)), 1e-3f));
    ASSERT_FALSE(newCentre.equals(oldCentre, 20.0f));
    EXPECT_EQ(Director::getInstance()->getEventDispatcher()->getTouchClaimersAt(oldCentre).size(), 0u);
    ASSERT_TRUE(driver.touchDown(oldCentre));
    ASSERT_TRUE(driver.touchUp(oldCentre));
    EXPECT_EQ(began, 1);

    const Driver::Result tapped = driver.tap("a/b/w");
    EXPECT_TRUE(tapped) << tapped.message;
    EXPECT_EQ(began, 2);
}
