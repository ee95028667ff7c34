// Contact delivery: a deterministic roll into a sensor, answers of begin, bodies removed or
// created from inside the callbacks.

#include <bit>
#include <cstdint>

#include "PhysicsFixture.h"

namespace physics_test {
namespace {

using engine::Node;
using engine::PhysicsBody;
using engine::PhysicsContact;
using engine::Size;
using engine::Vec2;

// Adds a scenario to the fixture that a test can run repeatedly: rollIntoSensor() calls start()
// itself, so each call begins with an empty journal and newly built bodies, and two returned
// hashes can be compared.
class PhysicsContactTest : public PhysicsFixture {
protected:
    // A ball dropped on a tilted ramp rolls onto the ground and through a sensor; returns a hash
    // of the ball's position and rotation after every frame.
    uint64_t rollIntoSensor() {
        // Restarting here clears the journal too, which is why a caller still counts one begin
        // after a second run, not two.
        start();
        world->setGravity(Vec2(0.0f, -550.0f));
        // Category 1 with contact mask 2 pairs with the sensor's category 2 and contact mask 1.
        // Ramp and ground have contact mask 0, so touching them writes nothing and the sensor's
        // begin can be the first journal entry.
        Node* rolling = ball("ball", Vec2(60.0f, 330.0f), {1, ALL, 2});
        Node* ramp = box("ramp", Size(400.0f, 20.0f), Vec2(200.0f, 250.0f), {ALL, ALL, 0});
        ramp->setRotation(15.0f);  // clockwise: the right end is lower
        box("ground", Size(1200.0f, 20.0f), Vec2(500.0f, 40.0f), {ALL, ALL, 0});
        // Collision mask 0 lets the ball pass through. The box spans x 530 to 590 and y 50 to 150,
        // standing on the ground's top at 50, where a rolling ball has its centre near y 60.
        box("sensor", Size(60.0f, 100.0f), Vec2(560.0f, 100.0f), {2, 0, 1});
        uint64_t hash = 1469598103934665603ull;
        // Mixes the float's bit pattern, not a rounded value, so a difference in the last bit of
        // one frame changes the result. The multiplication after each xor makes the order of the
        // values count as well.
        auto mix = [&hash](float value) {
            hash = (hash ^ std::bit_cast<uint32_t>(value)) * 1099511628211ull;
        };
        for (int i = 0; i < 240; ++i) {
            frames(1);
            mix(rolling->getPositionX());
            mix(rolling->getPositionY());
            mix(rolling->getRotation());
        }
        // Past the sensor's centre, so the ball has really been inside it; without this, two equal
        // hashes could come from a ball that never arrived.
        EXPECT_GT(rolling->getPositionX(), 560.0f);
        return hash;
    }

    static constexpr int ALL = -1;
};

TEST_F(PhysicsContactTest, BallRollingDownARampEntersTheSensorOnceAndDeterministically) {
    uint64_t first = rollIntoSensor();
    EXPECT_EQ(count("begin ball sensor"), 1);
    EXPECT_EQ(journal.front(), "begin ball sensor");
    uint64_t second = rollIntoSensor();
    EXPECT_EQ(count("begin ball sensor"), 1);
    EXPECT_EQ(first, second);
}

TEST_F(PhysicsContactTest, ABeginAnswersWhetherTheBallIsStopped) {
    for (bool accept : {true, false}) {
        SCOPED_TRACE(accept ? "accepted" : "refused");
        start();
        world->setGravity(Vec2(0.0f, -550.0f));
        std::vector<PhysicsContact> begins;
        // Keeps a copy of each contact, because the checks run after frames() has returned.
        onBegin = [&](PhysicsContact& contact) {
            begins.push_back(contact);
            return accept;
        };
        Node* falling = ball("ball", Vec2(100.0f, 150.0f), {4, ALL, 1});
        box("floor", Size(200.0f, 20.0f), Vec2(100.0f, 100.0f), {1, ALL, 4});
        frames(60);
        ASSERT_EQ(begins.size(), 1u);
        // The size check above has to be an ASSERT: it leaves the test before begins[0] is read
        // from an empty vector.
        const engine::PhysicsContactData* data = begins[0].getContactData();
        EXPECT_EQ(begins[0].getEventCode(), PhysicsContact::EventCode::BEGIN);
        EXPECT_EQ(begins[0].getShapeA()->getBody()->getNode(), falling);  // created first
        ASSERT_GE(data->count, 1);
        EXPECT_NEAR(data->points[0].y, 110.0f, 6.0f);
        EXPECT_NEAR(data->normal.y, -1.0f, 1e-3f);  // from the ball to the floor
        if (accept) {
            // The floor's top is at 100 + 10 = 110 and the ball's radius is 10, so a stopped ball
            // rests with its centre at 120. It is still touching, hence no separate.
            EXPECT_NEAR(falling->getPositionY(), 120.0f, 2.0f);
            EXPECT_EQ(count("separate ball floor"), 0);
        } else {
            // Refusing the begin only lets the ball through; the pair stays tracked, so leaving
            // the floor still reports one separate.
            EXPECT_LT(falling->getPositionY(), 0.0f);
            EXPECT_EQ(count("separate ball floor"), 1);
        }
    }
}

// The ball lands in two overlapping sensors in one step; the first begin removes it.
TEST_F(PhysicsContactTest, ABodyRemovedInABeginGetsNoMoreEvents) {
    for (bool wholeNode : {true, false}) {
        SCOPED_TRACE(wholeNode ? "node removed" : "body removed from the world");
        start();
        world->setGravity(Vec2(0.0f, -550.0f));
        // Contact mask 3 is 1 | 2 and covers both sensors, whose identical size and position make
        // the ball reach them in the same step.
        Node* falling = ball("ball", Vec2(100.0f, 150.0f), {4, 0, 3});
        box("first", Size(100.0f, 40.0f), Vec2(100.0f, 100.0f), {1, 0, 4});
        box("second", Size(100.0f, 40.0f), Vec2(100.0f, 100.0f), {2, 0, 4});
        onBegin = [&](PhysicsContact& contact) {
            Node* node = contact.getShapeA()->getBody()->getNode();
            if (wholeNode) {
                node->removeFromParent();
            } else {
                node->getPhysicsBody()->removeFromWorld();
            }
            EXPECT_EQ(node->getName(), "ball");  // still alive during the callback
            return true;
        };
        frames(60);
        // One entry means neither a begin for the second sensor nor a separate for the first
        // follows the removal. The entry itself exists because the fixture writes it before
        // calling onBegin.
        EXPECT_EQ(journal, std::vector<std::string>{"begin ball first"});
        // Only in this case is the node still in the scene, so falling is not read after the other
        // one.
        if (!wholeNode) {
            EXPECT_EQ(falling->getPhysicsBody()->getWorld(), nullptr);
            EXPECT_NEAR(falling->getPositionY(), 125.0f, 10.0f);  // no longer simulated
        }
    }
}

TEST_F(PhysicsContactTest, ABodyCreatedInABeginJoinsAfterTheStep) {
    box("trigger", Size(40.0f, 40.0f), Vec2(100.0f, 100.0f), {1, 0, 2});
    box("target", Size(40.0f, 40.0f), Vec2(300.0f, 100.0f), {1, 0, 2});
    box("probe", Size(40.0f, 40.0f), Vec2(110.0f, 100.0f), {2, 0, 1});
    onBegin = [&](PhysicsContact& contact) {
        // The later begin of target and late calls this handler too; the name check keeps it from
        // creating another box then.
        if (contact.getShapeB()->getBody()->getNode()->getName() == "probe" &&
            contact.getShapeA()->getBody()->getNode()->getName() == "trigger") {
            // Overlaps target, which spans x 280 to 320, but is far from trigger. It cannot pair
            // with probe, as both have category 2 and contact mask 1.
            box("late", Size(40.0f, 40.0f), Vec2(300.0f, 110.0f), {2, 0, 1});
        }
        return true;
    };
    frames(1);
    EXPECT_EQ(journal, std::vector<std::string>{"begin trigger probe"});
    frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"begin trigger probe", "begin target late"}));
}

TEST_F(PhysicsContactTest, PostSolveReportsResolvedContactsOnly) {
    world->setGravity(Vec2(0.0f, -550.0f));
    int postSolves = 0;
    auto* listener = engine::EventListenerPhysicsContact::create();
    // A second listener beside the fixture's, which goes on filling the journal for the begin
    // counts below.
    listener->onContactPostSolve = [&](PhysicsContact& contact, const engine::PhysicsContactPostSolve& solve) {
        EXPECT_EQ(contact.getEventCode(), PhysicsContact::EventCode::POSTSOLVE);
        EXPECT_FLOAT_EQ(solve.getRestitution(), 0.0f);
        ++postSolves;
    };
    scene->getEventDispatcher()->addEventListenerWithFixedPriority(listener, 1);
    ball("ball", Vec2(100.0f, 150.0f), {4, ALL, 3});
    box("floor", Size(200.0f, 20.0f), Vec2(100.0f, 100.0f), {1, ALL, 4});
    box("sensor", Size(200.0f, 200.0f), Vec2(100.0f, 100.0f), {2, 0, 4});
    frames(60);
    EXPECT_EQ(count("begin ball floor"), 1);
    EXPECT_EQ(count("begin ball sensor"), 1);
    // The fall of 30 units takes about 20 steps, leaving some 40 with floor contact. The ball is
    // inside the sensor from the start, so post-solves for it as well would bring the total to
    // about 100, over the upper bound.
    EXPECT_GT(postSolves, 30);  // resting on the floor: one per step; the sensor never
    EXPECT_LE(postSolves, 60);
}

}  // namespace
}  // namespace physics_test
