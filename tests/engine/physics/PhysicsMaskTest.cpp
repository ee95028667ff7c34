// Which pairs collide and which are reported, for dynamic-against-static and static-against-static
// pairs, and masks changed while shapes overlap.

#include "PhysicsFixture.h"

namespace physics_test {
namespace {

using engine::Size;
using engine::Vec2;

// One pair of masks with the expected outcome; collide and report are independent, as a pair can
// do either, both or neither.
struct MaskCase {
    const char* name;
    Masks a;
    Masks b;
    bool collide;
    bool report;
};

constexpr int ALL = -1;

// Worked example, ball against goal sensor: 1 & 35 and 4 & 4 are nonzero, so it is reported, but 1
// & 56 and 4 & 0 are zero, so nothing collides. For the obstacle, 8 & 56 and 4 & 4 make it
// collide, while its contact mask 0 keeps it silent.
const MaskCase kCases[] = {
    {"defaults collide and report nothing", {ALL, ALL, 0}, {ALL, ALL, 0}, true, false},
    {"both contact masks meet", {1, ALL, 2}, {2, ALL, 1}, true, true},
    {"one contact mask alone", {1, ALL, 2}, {2, ALL, 0}, true, false},
    {"one collision mask alone", {1, 2, 2}, {2, 0, 1}, false, true},
    {"overlap only, collision masks 0", {1, 0, 2}, {2, 0, 1}, false, true},
    {"category 0 meets nothing", {0, ALL, ALL}, {2, ALL, ALL}, false, false},
    {"disjoint masks", {1, 1, 1}, {2, 2, 2}, false, false},
    {"ball against obstacle", {4, 56, 35}, {8, 4, 0}, true, false},
    {"ball against goal sensor", {4, 56, 35}, {1, 0, 4}, false, true},
    {"ball against bird", {4, 56, 35}, {32, 0, 4}, false, true},
};

class PhysicsMaskTest : public PhysicsFixture {};

TEST_F(PhysicsMaskTest, DynamicBallOnStaticBox) {
    for (const MaskCase& c : kCases) {
        SCOPED_TRACE(c.name);
        start();
        world->setGravity(Vec2(0.0f, -550.0f));
        engine::Node* a = ball("a", Vec2(100.0f, 150.0f), c.a);
        box("b", Size(200.0f, 20.0f), Vec2(100.0f, 100.0f), c.b);  // top at 110
        frames(60);
        if (c.collide) {
            EXPECT_NEAR(a->getPositionY(), 120.0f, 2.0f);
        } else {
            // With nothing to stop it, one second at 550 drops the ball about 280 units, from 150
            // to far below zero.
            EXPECT_LT(a->getPositionY(), 0.0f);
        }
        EXPECT_EQ(count("begin a b"), c.report ? 1 : 0);
        // A colliding ball stays on the box and never separates; only one that falls through a
        // reported box does.
        EXPECT_EQ(count("separate a b"), c.report && !c.collide ? 1 : 0);
    }
}

TEST_F(PhysicsMaskTest, OverlappingStaticBodies) {
    for (const MaskCase& c : kCases) {
        SCOPED_TRACE(c.name);
        start();
        box("a", Size(40.0f, 40.0f), Vec2(100.0f, 100.0f), c.a);
        box("b", Size(40.0f, 40.0f), Vec2(120.0f, 110.0f), c.b);
        frames(3);
        // collide plays no part, as static bodies do not push each other apart. Three frames show
        // that a lasting overlap gives one begin, not one per step.
        EXPECT_EQ(journal, c.report ? std::vector<std::string>{"begin a b"} : std::vector<std::string>{});
    }
}

TEST_F(PhysicsMaskTest, CategoryChangedWhileOverlappingEndsAndRestartsTheContact) {
    box("blade", Size(40.0f, 40.0f), Vec2(100.0f, 100.0f), {1, 0, 6});
    engine::Node* piece = box("piece", Size(40.0f, 40.0f), Vec2(110.0f, 100.0f), {2, 0, 1});
    frames(1);
    // Category 0 no longer meets the blade's contact mask 6 (2 | 4), so the next step ends the
    // contact although neither box has moved. Restoring 2 makes it count as new.
    piece->getPhysicsBody()->setCategoryBitmask(0);
    frames(1);
    piece->getPhysicsBody()->setCategoryBitmask(2);
    frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"begin blade piece", "separate blade piece", "begin blade piece"}));
}

TEST_F(PhysicsMaskTest, BodySettingsMayChangeBeforeAndAfterEnteringTheWorld) {
    auto* body = engine::PhysicsBody::createBox(Size(20.0f, 20.0f));
    body->setCategoryBitmask(4);
    body->setMass(50.0f);
    auto* node = engine::Node::create();
    node->setPhysicsBody(body);
    // Having a node is not enough: the body gets its world when the node enters the scene. Mass
    // and category set earlier must survive that step.
    EXPECT_EQ(body->getWorld(), nullptr);
    scene->addChild(node);
    EXPECT_EQ(body->getWorld(), world);
    EXPECT_FLOAT_EQ(body->getMass(), 50.0f);
    EXPECT_EQ(body->getShapes().front()->getCategoryBitmask(), 4);
    body->setContactTestBitmask(3);
    EXPECT_EQ(body->getShapes().front()->getContactTestBitmask(), 3);
    node->removeFromParent();
    EXPECT_EQ(body->getWorld(), nullptr);
}

TEST_F(PhysicsMaskTest, BadInputIsLoggedAndRefused) {
    EXPECT_EQ(engine::PhysicsBody::createCircle(0.0f), nullptr);
    EXPECT_EQ(engine::PhysicsBody::createBox(Size(10.0f, -1.0f)), nullptr);
    auto* body = engine::PhysicsBody::createCircle(5.0f);
    body->setMass(-1.0f);
    world->setSpeed(-2.0f);
    EXPECT_EQ(world->getSpeed(), 1.0f);
    world->step(-1.0f);
    // One line for each refused call: the circle of radius 0, the box with a negative side, the
    // mass, the speed and the step. An extra message from any call here would break the count.
    EXPECT_EQ(engine::Log::lines().size(), 5u);
}

}  // namespace
}  // namespace physics_test
