// Bodies and nodes moving each other; gravity, speed and limits.

#include "PhysicsFixture.h"

namespace physics_test {
namespace {

using engine::MoveBy;
using engine::Node;
using engine::Size;
using engine::Vec2;

class PhysicsMotionTest : public PhysicsFixture {};

constexpr int ALL = -1;

// A static platform starts off to the side; a MoveBy brings it (or its parent) under a ball.
TEST_F(PhysicsMotionTest, AStaticBodyFollowsANodeMovedByAnAction) {
    // NOTHING is the control run: the platform stays at x -250 to -150, so the ball must fall past
    // it.
    enum class Mover { NOTHING, NODE, PARENT };
    for (Mover mover : {Mover::NOTHING, Mover::NODE, Mover::PARENT}) {
        SCOPED_TRACE(static_cast<int>(mover));
        start();
        world->setGravity(Vec2(0.0f, -550.0f));
        Node* holder = Node::create();
        scene->addChild(holder);
        // Placed under holder so that the PARENT case moves the body while the platform's own
        // position stays unchanged.
        Node* platform = place("platform", engine::PhysicsBody::createBox(Size(100.0f, 20.0f)),
                               Vec2(-200.0f, 100.0f), false, {ALL, ALL, 0}, holder);
        Node* falling = ball("ball", Vec2(100.0f, 200.0f), {ALL, ALL, 0});
        // 0.25 s is 15 frames and ends at -200 + 300 = 100, under the ball. The ball needs about
        // 32 frames to fall the 80 units to its resting height, so the platform is there first.
        if (mover == Mover::NODE) platform->runAction(MoveBy::create(0.25f, Vec2(300.0f, 0.0f)));
        if (mover == Mover::PARENT) holder->runAction(MoveBy::create(0.25f, Vec2(300.0f, 0.0f)));
        frames(90);
        if (mover == Mover::NOTHING) {
            EXPECT_LT(falling->getPositionY(), 0.0f);
        } else {
            EXPECT_NEAR(falling->getPositionY(), 120.0f, 2.0f);
            EXPECT_NEAR(falling->getPositionX(), 100.0f, 2.0f);
        }
    }
}

TEST_F(PhysicsMotionTest, ARotatedStaticBodyTurnsWithItsNode) {
    world->setGravity(Vec2(0.0f, -550.0f));
    Node* plank = box("plank", Size(300.0f, 20.0f), Vec2(100.0f, 100.0f), {ALL, ALL, 0});
    Node* falling = ball("ball", Vec2(100.0f, 130.0f), {ALL, ALL, 0});
    frames(30);
    EXPECT_NEAR(falling->getPositionX(), 100.0f, 0.5f);  // resting on the level plank
    // A positive angle turns clockwise, lowering the right end. The turn takes 30 of the next 90
    // frames, leaving 60 for the ball to roll.
    plank->runAction(engine::RotateBy::create(0.5f, 20.0f));
    frames(90);
    EXPECT_GT(falling->getPositionX(), 150.0f);  // rolled off to the lower, right end
}

TEST_F(PhysicsMotionTest, ADynamicBodyMovesItsNodeAndJumpsWhereCodePutsIt) {
    Node* falling = ball("ball", Vec2(100.0f, 500.0f), {ALL, ALL, 0});
    frames(30);
    float fallen = 500.0f - falling->getPositionY();
    // The default gravity of 98 gives 98 / 3600 · 30 · 31 / 2, about 12.7 units.
    EXPECT_GT(fallen, 5.0f);
    // Written straight to the node while the body is moving; the next step has to start from here
    // and not put the node back on its old path.
    falling->setPosition(300.0f, 800.0f);
    frames(1);
    EXPECT_FLOAT_EQ(falling->getPositionX(), 300.0f);
    EXPECT_LT(falling->getPositionY(), 800.0f);  // the velocity was kept
    // The speed after 31 steps is about 98 · 31 / 60 = 50.6, so one frame moves the ball roughly
    // 0.84 units, to about 799.2.
    EXPECT_GT(falling->getPositionY(), 798.0f);
}

// One fall and its expected end velocity. A negative limit means that no velocity limit is set.
struct FallCase {
    const char* name;
    Vec2 gravity;
    float speed;
    bool gravityEnabled;
    float limit;
    float velocity;  // after 60 frames
};

// After n steps of h, Box2D's integration gives v = n·g·h and a drop of g·h²·n(n+1)/2.
TEST_F(PhysicsMotionTest, GravityAndSpeedSetTheFall) {
    // Speed scales the length of each step, not their number, so the velocity after 60 frames is
    // gravity times speed: -500 · 0.75 = -375. The drop scales with the square of the speed.
    const FallCase cases[] = {
        {"default gravity", Vec2(0.0f, -98.0f), 1.0f, true, -1.0f, -98.0f},
        {"stronger gravity", Vec2(0.0f, -550.0f), 1.0f, true, -1.0f, -550.0f},
        {"half speed", Vec2(0.0f, -98.0f), 0.5f, true, -1.0f, -49.0f},
        {"three quarters speed", Vec2(0.0f, -500.0f), 0.75f, true, -1.0f, -375.0f},
        {"no gravity", Vec2(0.0f, 0.0f), 1.0f, true, -1.0f, 0.0f},
        {"gravity off for the body", Vec2(0.0f, -98.0f), 1.0f, false, -1.0f, 0.0f},
        {"velocity limit", Vec2(0.0f, -550.0f), 1.0f, true, 100.0f, -100.0f},
        {"paused", Vec2(0.0f, -98.0f), 0.0f, true, -1.0f, 0.0f},
    };
    for (const FallCase& c : cases) {
        SCOPED_TRACE(c.name);
        start();
        world->setGravity(c.gravity);
        world->setSpeed(c.speed);
        Node* falling = ball("ball", Vec2(100.0f, 1000.0f), {ALL, ALL, 0});
        falling->getPhysicsBody()->setGravityEnable(c.gravityEnabled);
        if (c.limit > 0.0f) falling->getPhysicsBody()->setVelocityLimit(c.limit);
        frames(60);
        EXPECT_NEAR(falling->getPhysicsBody()->getVelocity().y, c.velocity, 0.05f);
        // The limited fall is left out because the drop formula assumes a velocity that grows at
        // every step, while this one stays at 100 once reached.
        if (c.limit < 0.0f) {
            float h = c.speed / 60.0f;
            // For the default case h is 1/60, giving 98 / 3600 · 1830, about 49.8 units. With
            // speed 0, h and the drop are both 0.
            float drop = -(c.gravityEnabled ? c.gravity.y : 0.0f) * h * h * 60.0f * 61.0f / 2.0f;
            EXPECT_NEAR(1000.0f - falling->getPositionY(), drop, 0.05f);
        }
    }
}

TEST_F(PhysicsMotionTest, AStaticBallFallsOnceMadeDynamic) {
    Node* held = ball("ball", Vec2(100.0f, 500.0f), {ALL, ALL, 0}, false);
    frames(30);
    // Exact comparison, because a static body must not drift at all under gravity.
    EXPECT_EQ(held->getPositionY(), 500.0f);
    held->getPhysicsBody()->setDynamic(true);
    frames(30);
    EXPECT_LT(held->getPositionY(), 495.0f);
    // Switching back in mid-fall must also stop the motion already gained, so the height read next
    // has to hold for 30 more frames.
    held->getPhysicsBody()->setDynamic(false);
    float stopped = held->getPositionY();
    frames(30);
    EXPECT_EQ(held->getPositionY(), stopped);
}

}  // namespace
}  // namespace physics_test
