/*
 * Checks a node tree from several sides: ownership and destruction, child order and lookup,
 * entering and leaving the running scene, cascaded opacity and colour, geometry, and the data some
 * node types hold for a renderer. Results are mostly read straight after the call that causes
 * them; a frame is run only where an update or the cached world transform is the subject. Nodes
 * made by create() belong to the autorelease pool at first, so one that is neither added to a
 * parent nor retained is gone once the pool is cleared, as happens at the end of a frame.
 */
#include <string>
#include <vector>

#include "CoreFixture.h"

using namespace engine;
using core_test::CoreFixture;
using core_test::Journaled;

namespace {

class NodeTree : public CoreFixture {
protected:
    // Follows the order getChildren() holds, so one comparison with a list checks order and count
    // together.
    static std::vector<std::string> names(const Node* parent) {
        std::vector<std::string> out;
        for (Node* child : parent->getChildren()) out.push_back(child->getName());
        return out;
    }
    // The pool holds the result at first: give it to a parent or retain it before running a frame.
    Node* named(const std::string& name) {
        Node* n = Node::create();
        n->setName(name);
        return n;
    }
};

// A tree built in code may be far deeper than a scene file may be: taking it down does not
// recurse once per level, and every node goes.
TEST_F(NodeTree, AHundredThousandLevelsAreDestroyedWithoutRecursion) {
    // A baseline, because the fixture's scene has live nodes of its own.
    const size_t before = Node::getLiveCount();
    Node* top = Node::create();  // built from the bottom, so that no addition walks the ancestors
    // The test's own hold sits on the topmost node and moves up one level each round.
    top->retainRef();
    for (int i = 0; i < 100000; ++i) {
        Node* parent = Node::create();
        parent->addChild(top);
        // The new parent holds the old top by now, so dropping the test's hold cannot destroy it.
        top->releaseRef();
        top = parent;
        top->retainRef();
    }
    // Takes away the pool's hold on all the nodes. Until then each would survive its parent, and
    // releasing the top would not bring the chain down.
    AutoreleasePool::getInstance().clear();
    // One node to begin with and one for each of the 100000 rounds.
    EXPECT_EQ(Node::getLiveCount(), before + 100001);
    // The top counts as a level itself: 100001 nodes in a line are deeper than 100000 but not
    // deeper than 100001.
    EXPECT_TRUE(top->isTreeDeeperThan(100000));
    EXPECT_FALSE(top->isTreeDeeperThan(100001));

    // A node of the chain kept by someone else outlives the rest, with its own subtree.
    Node* kept = top;
    // After 50000 steps down there are 50000 nodes above this one, and 50001 from it to the
    // bottom.
    for (int i = 0; i < 50000; ++i) kept = kept->getChildren().at(0);
    kept->retainRef();
    top->releaseRef();
    EXPECT_EQ(Node::getLiveCount(), before + 50001);
    // The parent is destroyed while the child lives on, so the child's pointer back to it has to
    // be cleared or it would dangle.
    EXPECT_EQ(kept->getParent(), nullptr);
    kept->releaseRef();
    EXPECT_EQ(Node::getLiveCount(), before);
}

TEST_F(NodeTree, ChildrenAreOrderedByLocalZThenInsertion) {
    Node* parent = Node::create();
    parent->addChild(named("a"), 0);
    parent->addChild(named("b"), -1);
    parent->addChild(named("c"), 0);
    parent->addChild(named("d"), 20);
    // The third argument may be a name, as here, or an integer tag, as on the next addition.
    parent->addChild(named("e"), 0, "e");
    parent->addChild(named("f"), -1, 100);
    EXPECT_EQ(names(parent), (std::vector<std::string>{"b", "f", "a", "c", "e", "d"}));

    // Reordering puts a child last among its new z.
    parent->reorderChild(parent->getChildByName("a"), 0);
    // The z is still 0, yet "a" moves behind "c" and "e": a reorder counts as a fresh insertion
    // even when the value does not change.
    EXPECT_EQ(names(parent), (std::vector<std::string>{"b", "f", "c", "e", "a", "d"}));
    parent->getChildByName("d")->setLocalZOrder(-5);
    // The setter re-sorts within the parent as well, and no frame has to run before the new order
    // shows.
    EXPECT_EQ(names(parent), (std::vector<std::string>{"d", "b", "f", "c", "e", "a"}));
    EXPECT_EQ(parent->getChildByTag(100)->getName(), "f");
}

TEST_F(NodeTree, LookupsSeeDirectChildrenOnly) {
    Node* parent = Node::create();
    Node* child = named("safer");
    parent->addChild(child);
    child->addChild(named("stick"));
    child->getChildByName("stick")->setTag(3);
    EXPECT_EQ(parent->getChildByName("stick"), nullptr);
    EXPECT_EQ(parent->getChildByTag(3), nullptr);
    EXPECT_NE(child->getChildByName("stick"), nullptr);
    // The child exists, but it is a plain Node, so the typed lookup gives null and not a pointer
    // of the wrong type.
    EXPECT_EQ(parent->getChildByName<Sprite*>("safer"), nullptr);  // wrong type
}

TEST_F(NodeTree, RemovalByTagNameAndAll) {
    Node* parent = Node::create();
    parent->addChild(named("x"), 0, 1);
    parent->addChild(named("y"), 0, 2);
    parent->addChild(named("z"), 0, 3);
    parent->removeChildByTag(2);
    parent->removeChildByName("z");
    EXPECT_EQ(names(parent), (std::vector<std::string>{"x"}));
    // A name that matches no child leaves the tree as it is and only writes to the log.
    parent->removeChildByName("missing");
    EXPECT_TRUE(Log::contains("no child \"missing\""));
    parent->removeAllChildren();
    EXPECT_EQ(parent->getChildrenCount(), 0u);
}

TEST_F(NodeTree, BadAdditionsAreLoggedAndIgnored) {
    Node* a = Node::create();
    Node* b = Node::create();
    a->addChild(b);
    scene->addChild(b);  // already has a parent
    b->addChild(a);      // would make a loop
    a->addChild(nullptr);
    EXPECT_EQ(b->getParent(), a);
    EXPECT_EQ(b->getChildrenCount(), 0u);
    // One line for each refused addition: the second parent, the loop and the null child.
    EXPECT_EQ(Log::count("Node::addChild"), 3u);
}

TEST_F(NodeTree, EnteringAndLeavingTheRunningScene) {
    Journaled* parent = Journaled::create("p", &journal);
    parent->addChild(Journaled::create("c", &journal));
    // Joining a parent that is not in the running scene calls no enter hook.
    EXPECT_TRUE(journal.empty());
    scene->addChild(parent);
    EXPECT_TRUE(parent->isRunning());
    EXPECT_EQ(parent->getScene(), scene);
    // Children come before their parent in each phase, and the whole subtree has entered before
    // the first didFinish.
    EXPECT_EQ(journal, (std::vector<std::string>{"c:enter", "p:enter", "c:didFinish", "p:didFinish"}));
    journal.clear();
    parent->removeFromParent();
    // Leaving takes three full passes over the subtree, again children first. Cleanup comes last,
    // when every node has already exited.
    EXPECT_EQ(journal, (std::vector<std::string>{"c:exitStart", "p:exitStart", "c:exit", "p:exit", "c:cleanup",
                                                 "p:cleanup"}));
    EXPECT_EQ(parent->getScene(), nullptr);
}

TEST_F(NodeTree, ANodeRemovedInsideItsOwnUpdateLivesUntilItReturns) {
    struct SelfRemoving : Node {
        int after = 0;
        bool* destroyed = nullptr;
        // Writes through the pointer without a check, so destroyed must be set before the node can
        // die.
        ~SelfRemoving() override { *destroyed = true; }
        void update(float) override {
            removeFromParent();
            after = 1;  // this must still be valid memory
        }
    };
    bool destroyed = false;
    auto* node = new SelfRemoving();
    node->destroyed = &destroyed;
    // Hands the reference that came with new to the pool; the scene then takes its own.
    node->autoreleaseRef();
    scene->addChild(node);
    node->scheduleUpdate();
    frames(1);
    // The scene let go during the update and the pool at the end of the frame, so nobody holds the
    // node any more.
    EXPECT_TRUE(destroyed);
}

// One parent and child setting; the expected values are what the child displays, and the
// grandchild under it too.
struct CascadeCase {
    std::string name;
    bool cascadeOpacity;
    bool cascadeColor;
    uint8_t parentOpacity;
    Color3B parentColor;
    uint8_t childOpacity;
    uint8_t expectedOpacity;
    Color3B expectedColor;
};

// A cascaded value is the child's own times the parent's, divided by 255. In "both", opacity is
// 128 * 102 / 255 = 51.2, shown as 51, and the green channel is 200 * 128 / 255 = 100.4, shown as
// 100. With a cascade off, the child shows its own value untouched.
TEST_F(NodeTree, OpacityAndColourCascadeWhereEnabled) {
    std::vector<CascadeCase> cases = {
        {"off", false, false, 128, Color3B(0, 0, 0), 255, 255, Color3B(200, 200, 200)},
        {"opacity only", true, false, 128, Color3B(0, 0, 0), 255, 128, Color3B(200, 200, 200)},
        {"both", true, true, 102, Color3B(255, 128, 0), 128, 51, Color3B(200, 100, 0)},
        {"opaque parent passes the child's own", true, true, 255, Color3B(255, 255, 255), 77, 77,
         Color3B(200, 200, 200)},
    };
    for (const CascadeCase& c : cases) {
        SCOPED_TRACE(c.name);
        Node* parent = Node::create();
        Node* child = Node::create();
        Node* grandchild = Node::create();
        parent->addChild(child);
        child->addChild(grandchild);
        child->setCascadeOpacityEnabled(true);  // lets the grandchild see the result
        child->setCascadeColorEnabled(true);
        child->setColor(Color3B(200, 200, 200));
        child->setOpacity(c.childOpacity);
        parent->setCascadeOpacityEnabled(c.cascadeOpacity);
        parent->setCascadeColorEnabled(c.cascadeColor);
        // Set after the tree is built, so the change has to travel down to nodes that already
        // exist.
        parent->setOpacity(c.parentOpacity);
        parent->setColor(c.parentColor);
        const Color3B& expectedChild = c.expectedColor;
        EXPECT_EQ(child->getDisplayedOpacity(), c.expectedOpacity);
        EXPECT_EQ(child->getDisplayedColor(), expectedChild);
        // The grandchild keeps its default full opacity and white, which leave what it receives
        // unchanged.
        EXPECT_EQ(grandchild->getDisplayedOpacity(), c.expectedOpacity);
        EXPECT_EQ(grandchild->getDisplayedColor(), expectedChild);
        // Real values are what was set, whatever cascades.
        EXPECT_EQ(child->getOpacity(), c.childOpacity);
        EXPECT_EQ(child->getColor(), Color3B(200, 200, 200));
    }
}

TEST_F(NodeTree, CascadeAppliesToChildrenAddedLaterAndStopsWhenTurnedOff) {
    Node* parent = Node::create();
    parent->setCascadeOpacityEnabled(true);
    // Set before there is a child, so the value has to be applied when the child is added.
    parent->setOpacity(0);
    Node* child = Node::create();
    parent->addChild(child);
    EXPECT_EQ(child->getDisplayedOpacity(), 0);
    parent->setCascadeOpacityEnabled(false);
    // Turning the cascade off updates the existing child at once, back to its own 255.
    EXPECT_EQ(child->getDisplayedOpacity(), 255);
    parent->setOpacityModifyRGB(true);
    EXPECT_TRUE(parent->isOpacityModifyRGB());
}

// The expected rectangle is the lower left corner and size in the parent's space, after scale and
// rotation about the anchor.
struct BoxCase {
    std::string name;
    Vec2 position;
    Vec2 anchor;
    Size size;
    float scaleX, scaleY, rotation;
    bool ignoreAnchor;
    Rect expected;
};

// For the box scaled about its anchor, 100 by 50 becomes 200 by 25, and half of that taken from
// (100, 100) gives (0, 87.5). Mirroring runs the width from x = 100 back to 0, yet the size stays
// positive. A clockwise quarter turn sends (100, 0) to (0, -100) and (0, 50) to (50, 0), hence the
// corner (0, -100) and the size 50 by 100.
TEST_F(NodeTree, BoundingBoxesInTheParentsSpace) {
    std::vector<BoxCase> cases = {
        {"plain", {10, 20}, {0, 0}, {100, 50}, 1, 1, 0, false, {10, 20, 100, 50}},
        {"centred anchor", {320, 692.5f}, {0.5f, 0.5f}, {100, 50}, 1, 1, 0, false, {270, 667.5f, 100, 50}},
        {"scaled about the anchor", {100, 100}, {0.5f, 0.5f}, {100, 50}, 2, 0.5f, 0, false, {0, 87.5f, 200, 25}},
        {"mirrored", {100, 100}, {0, 0}, {100, 50}, -1, 1, 0, false, {0, 100, 100, 50}},
        {"rotated 90 clockwise", {0, 0}, {0, 0}, {100, 50}, 1, 1, 90, false, {0, -100, 50, 100}},
        {"rotated about the centre", {50, 50}, {0.5f, 0.5f}, {100, 20}, 1, 1, 90, false, {40, 0, 20, 100}},
        {"anchor ignored", {10, 10}, {0.5f, 0.5f}, {100, 50}, 1, 1, 0, true, {10, 10, 100, 50}},
        {"zero scale", {30, 40}, {0.5f, 0.5f}, {100, 50}, 0, 0, 0, false, {30, 40, 0, 0}},
    };
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(c.name);
        Node* n = Node::create();
        n->setPosition(c.position);
        n->setAnchorPoint(c.anchor);
        n->setContentSize(c.size);
        n->setScaleX(c.scaleX);
        n->setScaleY(c.scaleY);
        n->setRotation(c.rotation);
        n->setIgnoreAnchorPointForPosition(c.ignoreAnchor);
        Rect box = n->getBoundingBox();
        // A tolerance, because the rotated cases go through floating point sines and cosines.
        EXPECT_NEAR(box.origin.x, c.expected.origin.x, 1e-3);
        EXPECT_NEAR(box.origin.y, c.expected.origin.y, 1e-3);
        EXPECT_NEAR(box.size.width, c.expected.size.width, 1e-3);
        EXPECT_NEAR(box.size.height, c.expected.size.height, 1e-3);
    }
}

TEST_F(NodeTree, WorldConversionsGoThroughEveryAncestor) {
    Node* outer = Node::create();
    outer->setPosition(100, 200);
    outer->setScale(2.0f);
    Node* inner = Node::create();
    inner->setContentSize(Size(40, 20));
    inner->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    inner->setPosition(10, 10);
    inner->setRotation(90.0f);
    outer->addChild(inner);
    scene->addChild(outer);

    // The inner node's anchor sits at outer's (10, 10): world (120, 220).
    EXPECT_TRUE(inner->convertToWorldSpaceAR(Vec2::ZERO).equals(Vec2(120, 220)));
    // Its local +x points down the screen after a clockwise quarter turn, doubled by the scale.
    EXPECT_TRUE(inner->convertToWorldSpaceAR(Vec2(5, 0)).equals(Vec2(120, 210)));
    // Unequal coordinates, so that swapped axes would show. This round trip measures from the
    // lower left corner, while the AR calls measure from the anchor.
    Vec2 local(3, 7);
    EXPECT_TRUE(inner->convertToNodeSpace(inner->convertToWorldSpace(local)).equals(local));
    EXPECT_TRUE(inner->convertToNodeSpaceAR(Vec2(120, 220)).equals(Vec2::ZERO));
    // The conversions above work before any frame; the cached transform is compared only after a
    // frame has brought it up to date.
    frames(1);
    EXPECT_TRUE(inner->getCachedWorldTransform().apply(local).equals(inner->convertToWorldSpace(local)));
}

TEST_F(NodeTree, SpritesLabelsLayersAndDrawNodesKeepWhatARendererNeeds) {
    Sprite* sprite = Sprite::create("hintTexture.png");
    EXPECT_EQ(sprite->getTextureFile(), "hintTexture.png");
    // Naming a texture gives the sprite no size here; the size comes from the rectangle passed
    // below.
    EXPECT_EQ(sprite->getContentSize(), Size::ZERO);
    EXPECT_EQ(sprite->getAnchorPoint(), Vec2::ANCHOR_MIDDLE);
    EXPECT_EQ(sprite->describe().resource, "hintTexture.png");
    EXPECT_EQ(Sprite::create("sheet.png", Rect(0, 0, 30, 40))->getContentSize(), Size(30, 40));

    // The colour is split: red, green and blue become the node's colour, and alpha becomes its
    // opacity.
    LayerColor* veil = LayerColor::create(Color4B(110, 0, 0, 0));
    EXPECT_EQ(veil->getContentSize(), Size(640, 1385));
    EXPECT_EQ(veil->getColor(), Color3B(110, 0, 0));
    EXPECT_EQ(veil->getOpacity(), 0);
    veil->changeWidthAndHeight(2000, 2000);
    EXPECT_EQ(veil->getContentSize(), Size(2000, 2000));
    EXPECT_EQ(LayerColor::create(Color4B::BLACK, 2560, 736)->getContentSize(), Size(2560, 736));
    EXPECT_EQ(veil->describe().type, "LayerColor");

    DrawNode* ink = DrawNode::create();
    EXPECT_EQ(ink->getLineWidth(), 2.0f);
    ink->drawSegment(Vec2(0, 0), Vec2(10, 0), 3.0f, Color4F(Color4B(79, 5, 18, 255)));
    ink->drawDot(Vec2(5, 5), 10.0f, Color4F::BLACK);
    // Stops the test on a wrong count, since the next lines index into the list.
    ASSERT_EQ(ink->getPrimitives().size(), 2u);
    EXPECT_EQ(ink->getPrimitives()[0].kind, DrawNode::Kind::SEGMENT);
    EXPECT_EQ(ink->getPrimitives()[0].to, Vec2(10, 0));
    EXPECT_EQ(ink->getPrimitives()[1].radius, 10.0f);
    ink->clear();
    EXPECT_TRUE(ink->getPrimitives().empty());
}

}  // namespace
