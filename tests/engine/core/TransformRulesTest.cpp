// World-space conversions where scale is not uniform and rotation is involved: the cases where
// applying scale and rotation in the wrong order, or the parent's and child's transforms in the
// wrong order, gives a different point.

#include <cmath>
#include <string>
#include <vector>

#include "CoreFixture.h"

using namespace engine;
using core_test::CoreFixture;

namespace {

class TransformRules : public CoreFixture {};

// The defaults give an untransformed node at a position, so a case can leave out the trailing
// fields.
struct Pose {
    Vec2 position;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    float rotation = 0.0f;  // degrees, clockwise
    Vec2 anchor = Vec2::ANCHOR_BOTTOM_LEFT;
    Size size = Size::ZERO;
};

void apply(Node* n, const Pose& p) {
    n->setContentSize(p.size);
    n->setAnchorPoint(p.anchor);
    n->setPosition(p.position);
    n->setScaleX(p.scaleX);
    n->setScaleY(p.scaleY);
    n->setRotation(p.rotation);
}

// In the first case local (5, 0) turns clockwise to (0, -5), the child's position makes it (10,
// -5), the parent's stretch (20, -5) and its position (120, 95). Stretching before the turn
// reaches the parent would give another point.
TEST_F(TransformRules, ConversionsApplyScaleBeforeRotationAndTheChildBeforeItsParent) {
    struct Case {
        std::string name;
        Pose parent;
        Pose child;
        Vec2 local;
        Vec2 world;
    };
    std::vector<Case> cases = {
        {"turned child under a stretched parent", {{100, 100}, 2, 1, 0}, {{10, 0}, 1, 1, 90}, {5, 0}, {120, 95}},
        {"stretched and turned parent", {{100, 100}, 2, 1, 90}, {{10, 0}}, {0, 5}, {105, 80}},
        {"mirrored and turned child", {{0, 0}}, {{50, 50}, 1, -1, 90}, {0, 5}, {45, 50}},
        {"stretched child turned about its centre", {{0, 0}},
         {{50, 50}, 2, 1, 90, Vec2::ANCHOR_MIDDLE, Size(20, 10)}, {20, 5}, {50, 30}},
        {"both turned: the angles add up", {{0, 0}, 1, 1, 30}, {{0, 0}, 1, 1, 60}, {10, 0}, {0, -10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* parent = Node::create();
        Node* child = Node::create();
        apply(parent, c.parent);
        apply(child, c.child);
        parent->addChild(child);
        scene->addChild(parent);
        Vec2 world = child->convertToWorldSpace(c.local);
        EXPECT_NEAR(world.x, c.world.x, 1e-3);
        EXPECT_NEAR(world.y, c.world.y, 1e-3);
        // The inverse starts from the expected world point, not the computed one, so an error in
        // one direction cannot cancel out in the other.
        Vec2 back = child->convertToNodeSpace(c.world);
        EXPECT_NEAR(back.x, c.local.x, 1e-3);
        EXPECT_NEAR(back.y, c.local.y, 1e-3);
        // The AR forms measure from the anchor.
        Vec2 fromAnchor = child->convertToNodeSpaceAR(c.world);
        // For the child turned about its centre the anchor is (10, 5) in points, so local (20, 5)
        // reads as (10, 0) here.
        EXPECT_NEAR(fromAnchor.x, c.local.x - child->getAnchorPointInPoints().x, 1e-3);
        EXPECT_NEAR(fromAnchor.y, c.local.y - child->getAnchorPointInPoints().y, 1e-3);
        // The transform read after a frame must still agree with the conversion made before it.
        frames(1);
        Vec2 cached = child->getCachedWorldTransform().apply(c.local);
        EXPECT_NEAR(cached.x, c.world.x, 1e-3);
        EXPECT_NEAR(cached.y, c.world.y, 1e-3);
        parent->removeFromParent();
    }
}

// The box is in the parent's space and comes from the turned corners. A 100 by 50 node stretched
// to 200 by 50 and turned 90 degrees clockwise sends (200, 0) to (0, -200) and (0, 50) to (50, 0),
// hence origin (0, -200) and size 50 by 200.
TEST_F(TransformRules, BoundingBoxesOfTurnedAndStretchedNodesEncloseTheirCorners) {
    struct Case {
        std::string name;
        Pose pose;
        Rect box;
    };
    // Half the diagonal of the 100 by 100 square, about 70.7: how far its corners reach from the
    // centre after 45 degrees.
    const float half = 50.0f * std::sqrt(2.0f);
    std::vector<Case> cases = {
        {"stretched then turned", {{0, 0}, 2, 1, 90, Vec2::ANCHOR_BOTTOM_LEFT, Size(100, 50)}, {0, -200, 50, 200}},
        {"turned an eighth about the centre", {{0, 0}, 1, 1, 45, Vec2::ANCHOR_MIDDLE, Size(100, 100)},
         {-half, -half, 2 * half, 2 * half}},
        {"upside down", {{10, 10}, 1, 1, 180, Vec2::ANCHOR_BOTTOM_LEFT, Size(40, 20)}, {-30, -10, 40, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* n = Node::create();
        apply(n, c.pose);
        Rect box = n->getBoundingBox();
        EXPECT_NEAR(box.origin.x, c.box.origin.x, 1e-3);
        EXPECT_NEAR(box.origin.y, c.box.origin.y, 1e-3);
        EXPECT_NEAR(box.size.width, c.box.size.width, 1e-3);
        EXPECT_NEAR(box.size.height, c.box.size.height, 1e-3);
    }
}

}  // namespace
